/*
 * Derives a product's readable name from its identity fields on each call, storing nothing.
 */
#include "sapmodel/products/ProductIdentity.h"

#include "sapmodel/products/ProductLineReader.h"

QString TProductIdentity::BrandModelQualifier() const {
    return JoinedByBlanks({Brand, Model, Quaifier});
}
