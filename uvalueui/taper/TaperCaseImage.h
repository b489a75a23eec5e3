#pragma once

#include "uvalue/model/UvalueTypes.h"

#include <QWidget>

// The picture of a taper case (uvalue/model/TaperCases.h), stretched over the widget.
class TaperCaseImage final : public QWidget {
public:
    TaperCaseImage(TaperTypes Case, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TaperTypes m_case;
};
