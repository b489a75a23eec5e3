#pragma once

#include "sapmodel/project/ProjectTreeSelection.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QStringList>

class TUvalueAndSAPProject;

// The project tree's rows over the open project (GlobalProject): the root carries the project's
// description; under it one row per building, U-value construction, water calculation and
// psi-value calculation, each list in its order. A row holds only its text, taken at the last
// rebuild: its absolute index (root 0, then the children from the top) gives its object through
// ProjectObjectByTreeIndex. Read-only.
class ProjectTreeModel final : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit ProjectTreeModel(QObject* Parent = nullptr);

    // Reads the rows again from GlobalProject (a model reset).
    void Rebuild();
    // The hint every row shows.
    void SetHint(const QString& Hint) { m_hint = Hint; }
    const QString& Hint() const { return m_hint; }

    // The absolute index of a row (root 0), -1 for an invalid index; and back.
    static int AbsoluteIndex(const QModelIndex& Index);
    QModelIndex IndexOfAbsolute(int Absolute) const;
    // The texts of all rows in tree order.
    const QStringList& Texts() const { return m_texts; }

    QModelIndex index(int Row, int Column, const QModelIndex& Parent = {}) const override;
    QModelIndex parent(const QModelIndex& Child) const override;
    int rowCount(const QModelIndex& Parent = {}) const override;
    int columnCount(const QModelIndex& Parent = {}) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& Index) const override;

private:
    // Root first, then the children.
    QStringList m_texts;
    QString m_hint;
};

// The tree's selection, which the finders read through the ProjectTreeSelection seam: the
// current row when it is selected. Works with or without a view.
class ProjectTreeSelectionModel final : public QItemSelectionModel, public ProjectTreeSelection {
    Q_OBJECT
public:
    explicit ProjectTreeSelectionModel(ProjectTreeModel* Model, QObject* Parent = nullptr);
    std::optional<int> selectedAbsoluteIndex() const override;
    // The absolute indices of every selected row, in tree order.
    QList<int> SelectedAbsoluteIndices() const;
    // Makes the row of that absolute index the current and only selected one.
    void SelectAbsolute(int Absolute);
};
