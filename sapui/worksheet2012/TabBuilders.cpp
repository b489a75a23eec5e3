#include "sapui/worksheet2012/TabBuilders.h"

#include <QFormLayout>
#include <QGroupBox>

QGroupBox* FormGroup(const QString& Caption, const QString& Name, QWidget* Parent,
                     QFormLayout*& Rows) {
    auto* group = new QGroupBox(Caption, Parent);
    if (!Name.isEmpty())
        group->setObjectName(Name);
    Rows = new QFormLayout(group);
    Rows->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    return group;
}
