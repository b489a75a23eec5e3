#pragma once

#include "core/TSingleton.h"
#include "core/text/StringList.h"

#include <QString>
#include <memory>

class TUvalueProject;
class TUvalueProduct;
class TUvalueCategory;

using UvalueProductStringList = StringList<TUvalueProduct>;
using UvalueCategoryStringList = StringList<TUvalueCategory>;

// The shared U-value state. TUvalueSingle creates these objects when its
// first holder takes it and frees them when the last holder lets go; every
// pointer is null while no TUvalueSingle exists. The report base font,
// GlobalPrintFont (core/print/PrintFont.h), is created and freed with them.
struct UvalueSharedState {
    std::unique_ptr<TUvalueProject> CurrentUvalueProject;
    // Sorted, duplicate keys refused, owns its products.
    std::unique_ptr<UvalueProductStringList> UvalueProductList;
    // Sorted, duplicate keys refused, owns its categories.
    std::unique_ptr<UvalueCategoryStringList> UvalueCategoryList;
    // Value lines and formula lines of the fastener and bracket correction
    // notes of the U-value reports (unsorted, duplicates accepted).
    std::unique_ptr<StringList<>> CorrectionNoteLines;
    std::unique_ptr<StringList<>> CorrectionFormulaLines;
    // One mechanical-fastener correction per entry (unsorted, duplicates
    // ignored): description|alpha|conductivity|per m²|area mm²|recess|"on".
    std::unique_ptr<StringList<>> MechFastCorrList;
    // Set when the last read of "MechFastCorr.txt" failed part way: the list
    // then holds only part of the user's corrections and must not be written
    // back over the file.
    bool MechFastCorrReadFailed = false;
    // The user's standard thermal bridge rows (sorted, duplicates ignored):
    // description|material|proportion|conductivity|"1". The main window
    // loads and saves them ("UserDefinedThermalBridges.txt").
    std::unique_ptr<StringList<>> GlobalUserStandardBridgeList;
};

extern UvalueSharedState gUvalueShared;

// The U-value singleton: owns the shared U-value state above for as long as
// anyone holds it (the base form holds it for every larger window).
class TUvalueSingle final : public TSingleton {
public:
    static constexpr const char* MechFastCorrFileName = "MechFastCorr.txt";

    // Empties the product, category, correction-note, fastener and user
    // standard bridge lists.
    void Clear();

    // Loads MechFastCorrList from "MechFastCorr.txt" in aSourceFolder, else
    // from the program's folder; with neither file, the built-in entries.
    // A blank folder means the program's data folder (never the current one).
    void LoadMechFastCorr(const QString& aSourceFolder);

    // Writes MechFastCorrList to "MechFastCorr.txt" in aTargetFolder (the
    // program's data folder when blank), atomically. Skipped, and logged, when
    // the last load failed part way. Returns the error code, 0 on success;
    // a failure is also reported to the user.
    int SaveMechFastCorr(const QString& aTargetFolder);

    // The built-in fastener corrections, as stored in the list.
    static QStringList BuiltInMechFastCorrEntries();

protected:
    void InitSingleton() override;
    void DoneSingleton() override;

private:
    friend class TSingleton;
    TUvalueSingle() = default;
    ~TUvalueSingle() override = default;
};
