#pragma once

#include "sapmodel/TBuilding.h"
#include "sapmodel/project/BuildingKindRegistry.h"
#include "sapmodel/project/MultipleDwellingMember.h"
#include "sapmodel/project/ProjectTreeSelection.h"

#include <map>
#include <memory>
#include <optional>

// Stand-ins for the dwelling classes of the libraries above sapmodel. They answer the building
// base's kind hooks as the real classes will; sapmodel never dereferences the dwelling-class
// pointers the hooks give, so the fakes hand out their own address under those types, and tests
// compare them with As<T>().
class FakeDwelling : public TBuilding, public MultipleDwellingMember {
public:
    enum class Kind { Sap970, Sap2005, Sap2012, NoDwellingClass };

    explicit FakeDwelling(Kind NewKind, const QString& Description = QString()) : kind(NewKind) {
        BuildingDescription = Description;
        BuildingType = NewKind == Kind::Sap970    ? BuildingTypes::id_Dwelling
                       : NewKind == Kind::Sap2005 ? BuildingTypes::id_SAP_V98_Dwellingz
                       : NewKind == Kind::Sap2012 ? BuildingTypes::id_SAP_V99_Dwelling
                                                  : BuildingTypes::id_NonDwelling;
        version = NewKind == Kind::Sap2012 ? 992 : 981;
    }

    template <class T> T* As() { return reinterpret_cast<T*>(static_cast<TBuilding*>(this)); }

    // A notional sub-dwelling of the kind, owned by this one.
    FakeDwelling& AddSubDwelling(int CalculationKind) {
        auto& sub = subs[CalculationKind];
        sub = std::make_unique<FakeDwelling>(kind, BuildingDescription);
        return *sub;
    }

    TDwelling* asSap970Dwelling() override {
        return kind == Kind::Sap970 ? As<TDwelling>() : nullptr;
    }
    TSAP_V98_Dwelling* asSap2005Dwelling() override {
        return kind == Kind::Sap2005 || kind == Kind::Sap2012 ? As<TSAP_V98_Dwelling>() : nullptr;
    }
    TSAP_V99_Dwelling* asSap2012Dwelling() override {
        return kind == Kind::Sap2012 ? As<TSAP_V99_Dwelling>() : nullptr;
    }
    TBuilding* subDwellingOfKind(int CalculationKind) override {
        if (CalculationKind == 0)
            return this;
        const auto found = subs.find(CalculationKind);
        return found == subs.end() ? nullptr : found->second.get();
    }
    MultipleDwellingMember* asMultipleDwellingMember() override {
        return kind == Kind::Sap2005 || kind == Kind::Sap2012 ? this : nullptr;
    }

    int getSAPVersion() override { return version; }
    double getMemberTotalFloorArea() override { return area; }
    double getTCER() override { return tcer; }
    double getDCER() override { return dcer; }
    double getTargetFEE() override { return tfee; }
    double get2012TargetFEE() override { return tfee2012; }
    double getFEE() override { return fee; }

    Kind kind;
    std::map<int, std::unique_ptr<FakeDwelling>> subs;
    int version = 981;
    double area = 0;
    double tcer = 0;
    double dcer = 0;
    double tfee = 0;
    double tfee2012 = 0;
    double fee = 0;
    // Written to the fake kinds' sections; the text block can span lines.
    QString note;
    SustainableHomesSummary summary;
};

// Registers the fake dwellings as the readers and writers of kinds 0, 2 and 4, with a small
// section of their own: description, floor area, country, a text block; kind 4 lists its
// summary in the summary XML. Kind 3 (groups) is the library's own.
void RegisterFakeDwellingKinds();

// A project tree whose selection the test sets; installed for its lifetime.
class ScriptedTreeSelection final : public ProjectTreeSelection {
public:
    ScriptedTreeSelection() { SetProjectTreeSelection(this); }
    ~ScriptedTreeSelection() override { SetProjectTreeSelection(nullptr); }
    ScriptedTreeSelection(const ScriptedTreeSelection&) = delete;
    ScriptedTreeSelection& operator=(const ScriptedTreeSelection&) = delete;

    std::optional<int> selectedAbsoluteIndex() const override { return selected; }

    std::optional<int> selected;
};
