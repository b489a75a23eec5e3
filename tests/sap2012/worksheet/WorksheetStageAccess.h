#pragma once

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/worksheet/Sap2012Worksheet.h"

// Runs single stages of the SAP 2009/2012 worksheet on a dwelling whose inputs a test has set
// itself, so that a stage is tested without the stages before it.
struct Sap2012WorksheetTestAccess {
    // The stages below read the fuels the heating preparation resolves from the fuel names the
    // test set; the accessors of those stages resolve them first.
    static void ResolveFuels(Sap2012Worksheet& w) { w.FuelIds(); }
    static void ResolveFuels(TSAP_V99_Dwelling& d) {
        RunProblems problems;
        Sap2012Worksheet w(d, Sap2012RunFlags{}, Sap2012RunOptions{}, problems);
        w.FuelIds();
    }

    static void SpaceHeatingAndCooling(TSAP_V99_Dwelling& d, bool ForRHI = false) {
        Sap2012RunFlags flags;
        flags.ForRHI = ForRHI;
        RunProblems problems;
        Sap2012Worksheet(d, flags, Sap2012RunOptions{}, problems).SpaceHeatingAndCooling();
    }
    // The gains, solar gains and mean internal temperatures of a run with ForRHI.
    static void GainsAndMeanInternalTemperature(TSAP_V99_Dwelling& d, bool ForRHI) {
        Sap2012RunFlags flags;
        flags.ForRHI = ForRHI;
        RunProblems problems;
        Sap2012Worksheet(d, flags, Sap2012RunOptions{}, problems).GainsAndMeanInternalTemperature();
    }
    // The energy requirements and the delivered energy total after them.
    static void EnergyRequirements(TSAP_V99_Dwelling& d) {
        RunProblems problems;
        Sap2012Worksheet w(d, Sap2012RunFlags{}, Sap2012RunOptions{}, problems);
        w.EnergyRequirements();
        w.DeliveredEnergyTotal();
    }
    // The pump, fan and generation figures (the electricity tariff first); the run's problems in
    // Problems when given.
    static void PumpsFansAndGeneration(TSAP_V99_Dwelling& d, bool PriceForEPC = false,
                                       RunProblems* Problems = nullptr) {
        Sap2012RunFlags flags;
        flags.PassedPriceForEPC = PriceForEPC;
        RunProblems own;
        Sap2012Worksheet w(d, flags, Sap2012RunOptions{}, Problems ? *Problems : own);
        ResolveFuels(w);
        w.PumpsFansAndGeneration();
    }
    // The lists rebuilt from their stored texts, as at the start of a run.
    static void RebuildLists(TSAP_V99_Dwelling& d) {
        RunProblems problems;
        Sap2012Worksheet(d, Sap2012RunFlags{}, Sap2012RunOptions{}, problems).RebuildLists();
    }
    // The pump, fan and generation figures, the delivered energy and the costs with the rating.
    static void FuelCostsAndRating(TSAP_V99_Dwelling& d, bool PriceForEPC = false,
                                   RunProblems* Problems = nullptr) {
        Sap2012RunFlags flags;
        flags.PassedPriceForEPC = PriceForEPC;
        RunProblems own;
        Sap2012Worksheet w(d, flags, Sap2012RunOptions{}, Problems ? *Problems : own);
        ResolveFuels(w);
        w.PumpsFansAndGeneration();
        w.DeliveredEnergyTotal();
        w.FuelCostsAndRating();
    }
    // The emissions, primary energy and environmental impact from the boxes the test set, with
    // the caller's emission factor, after the electricity tariff as a run works it out.
    static void EmissionsAndPrimaryEnergy(TSAP_V99_Dwelling& d, double PassedEmissionFactor = 0) {
        Sap2012RunFlags flags;
        flags.PassedEmissionFactor = PassedEmissionFactor;
        RunProblems problems;
        Sap2012Worksheet w(d, flags, Sap2012RunOptions{}, problems);
        ResolveFuels(w);
        w.ElectricityTariff();
        w.EmissionsAndPrimaryEnergy();
    }

    // ---- Sub-dwelling runs and the closing stage ----
    // The runs of the sub-dwellings after the notional dwelling, as an actual dwelling's run
    // makes them.
    static void SubDwellingRuns(TSAP_V99_Dwelling& d, const Sap2012RunFlags& Flags = {},
                                const Sap2012RunOptions& Options = {}) {
        RunProblems problems;
        Sap2012Worksheet(d, Flags, Options, problems).SubDwellingRuns();
    }
    static void CalcEIRating(TSAP_V99_Dwelling& d) { Sap2012Worksheet::CalcEIRating(d); }
    static void ZeroCarbonBoxes(TSAP_V99_Dwelling& d) {
        RunProblems problems;
        Sap2012Worksheet(d, Sap2012RunFlags{}, Sap2012RunOptions{}, problems).ZeroCarbonBoxes();
    }
};
