#pragma once

// Positions in the chamber grid of the logger being reported and of the reference
// probe: column, row (from 1) and level (from 0).
struct CalReportPlaces {
    int loggerCol = 1;
    int loggerRow = 1;
    int loggerLevel = 0;
    int refCol = 3;
    int refRow = 7;
    int refLevel = 0;
};
