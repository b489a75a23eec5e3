/*
 * Draws a taper case as two filled polygons and an outline, scaling the points of the case's
 * picture to the widget.
 */
#include "uvalueui/taper/TaperCaseImage.h"

#include "uvalue/model/TaperCases.h"

#include <QPainter>
#include <QPolygonF>

namespace {

QPolygonF Scaled(const std::vector<QPointF>& Points, const QRectF& Box) {
    QPolygonF polygon;
    // Points are fractions of the box: in the 90 x 70 widget the box is 88 x 68 from (1, 1), so
    // (0.5, 0.5) lands on (45, 35).
    for (const QPointF& p : Points)
        polygon << QPointF(Box.left() + p.x() * Box.width(), Box.top() + p.y() * Box.height());
    return polygon;
}

} // namespace

TaperCaseImage::TaperCaseImage(TaperTypes Case, QWidget* parent) : QWidget(parent), m_case(Case) {
    setFixedSize(90, 70);
}

void TaperCaseImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect().adjusted(1, 1, -1, -1);
    const TaperCasePicture picture = TaperCasePictureOf(m_case);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 215, 235));
    painter.drawPolygon(Scaled(picture.Outline, box));
    painter.setBrush(QColor(70, 110, 170));
    painter.drawPolygon(Scaled(picture.Thick, box));
    // The outline comes last, or the fill of the thick part would cover its line.
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(Scaled(picture.Outline, box));
}
