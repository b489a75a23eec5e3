/*
 * Flattens the open project into one list of texts and presents it as a tree of two levels, with a
 * selection that speaks in positions of that list. Rebuild fills the list, and rowCount, index and
 * data answer from it alone, so a change to the project shows after the next Rebuild.
 * AbsoluteIndex and IndexOfAbsolute translate between the tree's rows and list positions, and the
 * selection model goes through them for both reading and setting.
 */
#include "app/mainwindow/ProjectTreeModel.h"

#include "sapmodel/project/TUvalueAndSAPProject.h"

#include <algorithm>

namespace {
// The internal id of the root's index and of its children's.
constexpr quintptr RootId = 0;
// The id tells the levels apart without a stored parent pointer, which is enough because there is
// just one root.
constexpr quintptr ChildId = 1;
} // namespace

ProjectTreeModel::ProjectTreeModel(QObject* Parent) : QAbstractItemModel(Parent) {}

void ProjectTreeModel::Rebuild() {
    beginResetModel();
    m_texts.clear();
    TUvalueAndSAPProject& project = GlobalProject();
    // A project without a building list counts as zero buildings, which also keeps the loop below
    // from touching the null pointer.
    const int buildings = project.Buildings ? project.Buildings->count() : 0;
    m_texts.reserve(1 + buildings + project.UvalueObjectsList.count() +
                    project.WaterCalculationsObjectsList.count() +
                    project.PsiValueCalculationsObjectsList.count());
    // The order of these blocks defines the absolute indices. With 2 buildings and 3
    // constructions, the constructions take indices 3 to 5.
    m_texts << project.ProjectDescription;
    for (int i = 0; i < buildings; ++i)
        m_texts << project.Buildings->object(i)->BuildingDescription;
    for (int i = 0; i < project.UvalueObjectsList.count(); ++i)
        m_texts << project.UvalueObjectsList.object(i)->ConstructionName;
    for (int i = 0; i < project.WaterCalculationsObjectsList.count(); ++i)
        m_texts << project.WaterCalculationsObjectsList.object(i)->WaterCalculationName;
    for (int i = 0; i < project.PsiValueCalculationsObjectsList.count(); ++i)
        m_texts << project.PsiValueCalculationsObjectsList.object(i)->PsiCalculationName;
    endResetModel();
}

int ProjectTreeModel::AbsoluteIndex(const QModelIndex& Index) {
    if (!Index.isValid())
        return -1;
    // The root occupies entry 0, so child row 2 becomes 3, and IndexOfAbsolute(3) turns it back
    // into row 2.
    return Index.internalId() == RootId ? 0 : Index.row() + 1;
}

QModelIndex ProjectTreeModel::IndexOfAbsolute(int Absolute) const {
    if (Absolute < 0 || Absolute >= m_texts.size())
        return {};
    return Absolute == 0 ? createIndex(0, 0, RootId) : createIndex(Absolute - 1, 0, ChildId);
}

QModelIndex ProjectTreeModel::index(int Row, int Column, const QModelIndex& Parent) const {
    if (Column != 0 || Row < 0 || Row >= rowCount(Parent))
        return {};
    return Parent.isValid() ? createIndex(Row, 0, ChildId) : createIndex(0, 0, RootId);
}

QModelIndex ProjectTreeModel::parent(const QModelIndex& Child) const {
    if (!Child.isValid() || Child.internalId() == RootId)
        return {};
    return createIndex(0, 0, RootId);
}

int ProjectTreeModel::rowCount(const QModelIndex& Parent) const {
    // Before the first Rebuild the list is empty, so there is no root row either.
    if (!Parent.isValid())
        return m_texts.isEmpty() ? 0 : 1;
    if (Parent.internalId() == RootId && Parent.column() == 0)
        return static_cast<int>(m_texts.size()) - 1;
    return 0;
}

int ProjectTreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant ProjectTreeModel::data(const QModelIndex& Index, int Role) const {
    const int absolute = AbsoluteIndex(Index);
    if (absolute < 0 || absolute >= m_texts.size())
        return {};
    if (Role == Qt::DisplayRole)
        return m_texts.at(absolute);
    if (Role == Qt::ToolTipRole && !m_hint.isEmpty())
        return m_hint;
    return {};
}

Qt::ItemFlags ProjectTreeModel::flags(const QModelIndex& Index) const {
    if (!Index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

ProjectTreeSelectionModel::ProjectTreeSelectionModel(ProjectTreeModel* Model, QObject* Parent)
    : QItemSelectionModel(Model, Parent) {}

std::optional<int> ProjectTreeSelectionModel::selectedAbsoluteIndex() const {
    const QModelIndex current = currentIndex();
    // The current row can be deselected while staying current, so both conditions are tested.
    if (!current.isValid() || !isSelected(current))
        return std::nullopt;
    return ProjectTreeModel::AbsoluteIndex(current);
}

QList<int> ProjectTreeSelectionModel::SelectedAbsoluteIndices() const {
    QList<int> indices;
    for (const QModelIndex& index : selectedIndexes())
        indices << ProjectTreeModel::AbsoluteIndex(index);
    // selectedIndexes gives no useful order, so sorting the indices restores tree order.
    std::sort(indices.begin(), indices.end());
    return indices;
}

void ProjectTreeSelectionModel::SelectAbsolute(int Absolute) {
    // The cast relies on the model still being the ProjectTreeModel given to the constructor.
    const auto* tree = static_cast<const ProjectTreeModel*>(model());
    setCurrentIndex(tree->IndexOfAbsolute(Absolute), QItemSelectionModel::ClearAndSelect);
}
