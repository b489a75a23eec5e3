#pragma once

// One material or product of the U-value products database. Its fields and
// file line come with the products database code.
class TUvalueProduct {
public:
    virtual ~TUvalueProduct() = default;
};
