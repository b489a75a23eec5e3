/*
 * Lists facts from a shared object in a read-only tree and can write them to a text file. The
 * constructor builds only the empty view; the rows come in with the show event, which runs
 * ShowFacts. Save passes the list itself to the writer and doesn't go through the model, so it
 * needs no filled tree.
 */
#include "app/TfrmSystemInformation.h"

#include "core/seams/UserInteraction.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

TfrmSystemInformation::TfrmSystemInformation(QWidget* parent) : CalvixDialog(parent) {
    setWindowTitle(QStringLiteral("System Information"));
    m_model = new QStandardItemModel(0, 3, this);
    m_model->setHorizontalHeaderLabels(
        {QStringLiteral("Item"), QStringLiteral("Value"), QStringLiteral("Error")});

    vtInf = new QTreeView(this);
    vtInf->setObjectName(QStringLiteral("vtInf"));
    vtInf->setModel(m_model);
    vtInf->setRootIsDecorated(false);
    vtInf->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vtInf->header()->resizeSection(0, 170);
    vtInf->header()->resizeSection(1, 330);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnSave = new QPushButton(QStringLiteral("Save"), this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    // Save leaves the dialog open, while OK closes it.
    connect(btnSave, &QPushButton::clicked, this, [this] { Save(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSave);
    buttons->addWidget(btnOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(vtInf);
    layout->addLayout(buttons);
    resize(680, 420);
}

void TfrmSystemInformation::showEvent(QShowEvent* event) {
    ShowFacts();
    CalvixDialog::showEvent(event);
}

void TfrmSystemInformation::ShowFacts() {
    // Showing the dialog again would otherwise add the rows a second time; removeRows keeps the
    // column headers, which clear() would drop.
    m_model->removeRows(0, m_model->rowCount());
    for (const auto& fact : FOCSystemInformation->Items()) {
        QList<QStandardItem*> row = {new QStandardItem(fact->FItem),
                                     new QStandardItem(fact->FValue),
                                     new QStandardItem(fact->FError)};
        if (!fact->FError.isEmpty())
            for (QStandardItem* cell : row)
                cell->setBackground(Qt::red);
        // The model takes ownership of the three cells here, so a later removeRows deletes them.
        m_model->appendRow(row);
    }
}

void TfrmSystemInformation::Save() {
    FileChoiceRequest request;
    request.mode = FileChoiceMode::Save;
    request.filters = QStringLiteral("txt (*.txt)");
    QString fileName;
    // The file is written only when ChooseFile returns true; otherwise Save ends without effect.
    if (ChooseFile(request, fileName))
        SaveSystemInformation(fileName, FOCSystemInformation->Items());
}
