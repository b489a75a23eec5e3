#pragma once

class THeatPump2009;

// The figures of a product database heat pump at the plant size ratio of a SAP 2009/2012
// dwelling.

struct HeatPumpValues {
    double SpaceHeatingEfficiency = 0;
    double NetSpecificElectricitySpaceHeating = 0;
    double RunningHours = 0;
    double TableValue = 0; // the chosen column of HeatPumpPSRTable at the ratio, to 3 decimals
    double NetSpecificElectricityWaterHeating = 0;
    double WaterHeatingEfficiency = 0;
};

// The heat pump's values at plant size ratio PSR. Row is the heat-emitter row and Column1,
// Column2 the two columns of the record's test results whose ratios bracket PSR; TableColumn
// 2-5 picks the column of HeatPumpPSRTable. The space-heating figures and the table value need
// the record's plant size data (all four stay 0 without it, or when Row or a column is not in
// it): the efficiency is interpolated in its inverse, the others linearly, and the table value
// is rounded to 3 decimals with halves to even. Both water-heating figures take the schedule 2
// value, moving to the schedule 3 value (when above -1) as VesselVolume goes from 100.2 to 199.8
// litres; the electricity only with plant size data.
HeatPumpValues HeatPumpValuesAtPSR(const THeatPump2009& HeatPump, int Column1, int Column2, int Row,
                                   double PSR, double VesselVolume, int TableColumn);

// The value of a figure tested on schedules 2 and 3 at a daily hot water use of Volume litres:
// schedule 2, or schedule 3 (when above -1) from 199.8 litres, linear between 100.2 and 199.8.
double ScheduleValueForVessel(double Schedule2, double Schedule3, double Volume);

// The fraction of space heat from the secondary system of a heat pump or micro-CHP unit at plant
// size ratio PSR for the heating-duration column 2-5 (24, 16, 11 hours, variable) of
// HeatPumpPSRTable: the first row below 0.2, the last above 1.05, linear between the rows around
// PSR (a ratio on a row takes the row's value), rounded to 3 decimals with halves to even; 0 for
// any other column.
double PlantSizeRatioTableValue(double PSR, int TableColumn);
