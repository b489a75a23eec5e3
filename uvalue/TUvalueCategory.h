#pragma once

// One category of the U-value products database. Its fields and file line
// come with the products database code.
class TUvalueCategory {
public:
    virtual ~TUvalueCategory() = default;
};
