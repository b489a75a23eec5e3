#include "uvalue/model/LayerList.h"

#include "core/Common.h"
#include "uvalue/model/TLayer.h"

#include <algorithm>
#include <vector>

namespace {

// The keys before Position are the positions, as every routine here leaves
// them; a list whose keys are something else gets all of them rewritten.
bool KeysArePositionsBefore(const TLayerList& List, int Position) {
    return Position == 0 || List.key(Position - 1) == LayerPositionKey(Position - 1);
}

// Takes the layers from Position to the end off the list, last first.
std::vector<std::unique_ptr<TLayer>> TakeTail(TLayerList& List, int Position) {
    std::vector<std::unique_ptr<TLayer>> tail;
    tail.reserve(static_cast<std::size_t>(List.count() - Position));
    while (List.count() > Position)
        tail.push_back(List.takeAt(List.count() - 1));
    return tail;
}

// Appends each layer under the key of its new position.
void AppendTail(TLayerList& List, std::vector<std::unique_ptr<TLayer>>& Tail) {
    for (auto layer = Tail.rbegin(); layer != Tail.rend(); ++layer)
        List.add(LayerPositionKey(List.count()), std::move(*layer));
}

} // namespace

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
    if (!List.sorted() || !KeysArePositionsBefore(List, Position)) {
        const bool sorted = List.sorted();
        List.setSorted(false);
        List.insert(Position, LayerPositionKey(Position), std::move(Layer));
        RenumberLayerKeys(List);
        List.setSorted(sorted);
        return inserted;
    }
    // Each key appended is above every key left before it, so each add goes
    // to the end of the sorted list.
    std::vector<std::unique_ptr<TLayer>> tail = TakeTail(List, Position);
    List.add(LayerPositionKey(Position), std::move(Layer));
    AppendTail(List, tail);
    return inserted;
}

void RemoveLayerAtPosition(TLayerList& List, int Position) {
    if (Position < 0 || Position >= List.count())
        return;
    if (!List.sorted() || !KeysArePositionsBefore(List, Position)) {
        List.removeAt(Position);
        RenumberLayerKeys(List);
        return;
    }
    std::vector<std::unique_ptr<TLayer>> tail = TakeTail(List, Position + 1);
    List.removeAt(Position);
    AppendTail(List, tail);
}
