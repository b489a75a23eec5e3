#pragma once

#include <QString>

#include <memory>

class DocumentFetch;

// Program-wide values of the EPC library. The main window fills the settings from the settings
// file at start; until then they hold the defaults below. Reset with the rest of the program
// state.
struct EpcSettings {
    // Base address of the maker's web site ("MakerWebSiteAddress"), under which the external
    // definitions are published; empty: they are not fetched and the built-in related party
    // disclosures are used.
    QString MakerWebSiteAddress;
    // The revision number of the external definitions read last in this run; empty until a
    // definitions file has been read in full. Written into the lodgement XML as
    // "ExternalDefinitions-Revision-Number".
    QString ExternalDefinitionsRevision;
    // How documents are fetched from an https address (epc/lodgement/DocumentFetch.h): the
    // web-service client registers its own, with its certificate and host checks, time-outs and
    // size cap; none fetches nothing.
    std::shared_ptr<DocumentFetch> Fetch;

    void resetToDefaults() { *this = EpcSettings{}; }
};

extern EpcSettings gEpc;
