#include "uvalue/LayerList.h"

#include "core/Common.h"
#include "uvalue/TLayer.h"

#include <algorithm>

TLayerList MakeLayerList() {
    return TLayerList(true, StringListDuplicates::Error);
}

QString LayerPositionKey(int Position) {
    return ZeroPad(Position, 4);
}

void RenumberLayerKeys(TLayerList& List) {
    // Rewritten on an unsorted list: on the sorted one a key changed in place
    // would move its entry before the others are renumbered.
    const bool sorted = List.sorted();
    List.setSorted(false);
    for (int i = 0; i < List.count(); ++i)
        List.setKey(i, LayerPositionKey(i));
    List.setSorted(sorted);
}

TLayer* InsertLayerAtPosition(TLayerList& List, int Position, std::unique_ptr<TLayer> Layer) {
    Position = std::clamp(Position, 0, List.count());
    TLayer* inserted = Layer.get();
    const bool sorted = List.sorted();
    List.setSorted(false);
    List.insert(Position, LayerPositionKey(Position), std::move(Layer));
    RenumberLayerKeys(List);
    List.setSorted(sorted);
    return inserted;
}

void RemoveLayerAtPosition(TLayerList& List, int Position) {
    if (Position < 0 || Position >= List.count())
        return;
    List.removeAt(Position);
    RenumberLayerKeys(List);
}
