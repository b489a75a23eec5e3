/*
 * Holds the EPC library's shared settings, ties their defaults to the program-state reset and
 * builds the assessor's full name.
 */
#include "epc/EpcSettings.h"

#include "core/ProgramState.h"
#include "epc/lodgement/DocumentFetch.h"
#include "epc/xml/LodgementPdfs.h"

EpcSettings gEpc;

namespace {
const ProgramState::ResetRegistrar registrar([] { gEpc.resetToDefaults(); });
} // namespace

QString AssessorFullName() {
    return gEpc.AssessorPrefix + u' ' + gEpc.AssessorFirstName + u' ' + gEpc.AssessorLastName +
           u' ' + gEpc.AssessorSuffix;
}
