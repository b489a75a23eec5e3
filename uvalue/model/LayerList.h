#pragma once

#include "core/text/StringList.h"

#include <QString>
#include <memory>

class TLayer;

// A list of layers keyed by position: the layer at position n has the key n
// written with five digits ("00000", "00001", ...), so the sorted order is
// the position order. Sorted, duplicate keys refused, owns its layers.
using TLayerList = StringList<TLayer>;

// A new, empty position-keyed layer list.
TLayerList MakeLayerList();

// The key of position n.
QString LayerPositionKey(int Position);

// Inserts Layer at Position (below 0 counts as 0, beyond the end appends) and
// rewrites the keys so that they run 0, 1, 2, ... again. Only the layers from
// Position on move and get new keys, so adding before the last layer (as a
// file is read between the two surfaces) takes the same time however long
// the list is. Returns the layer.
TLayer* InsertLayerAtPosition(TLayerList& List, int Position, std::unique_ptr<TLayer> Layer);

// Removes and frees the layer at Position and rewrites the keys of the layers
// after it.
void RemoveLayerAtPosition(TLayerList& List, int Position);

// Rewrites every key to its position.
void RenumberLayerKeys(TLayerList& List);
