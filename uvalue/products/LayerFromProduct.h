#pragma once

#include "uvalue/model/LayerList.h"

class TConstruction;
class TLayer;
class TUvalueProduct;

// Makes a layer from a U-value product and inserts it at Position (below 0
// counts as 0) of a position-keyed layer list, renumbering the keys. The
// name loses its product decorations; the conductivity is the reciprocal of
// the product's thermal resistivity; the Australian, product-id, fastener,
// point-transmittance, source and bridge-proportion values come from the
// product. The layer belongs to Construction (may be null); the list owns it.
TLayer* CreateLayerFromProduct(TLayerList& List, const TUvalueProduct& Product, int Position,
                               TConstruction* Construction);
