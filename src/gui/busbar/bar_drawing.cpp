/*
 * Paints the busbar picture from the core layer at the widget's current size, and keeps its
 * screen-reader description in step with the width and thickness fields.
 */
#include "gui/busbar/bar_drawing.h"

#include <QLabel>

#include "core/busbar/bar_picture.h"
#include "gui/common/accessibility.h"
#include "gui/common/number_edit.h"

namespace morvid {

TBarDrawing::TBarDrawing(QWidget* parent)
    : TPaintArea(parent, [](QSize size, const TextMeasure& measure) {
        // The callback gets the current size and a text measurer on each paint, so the picture
        // scales with the widget.
        return busbar_picture(size.width(), size.height(), measure);
      }) {
  setObjectName(QStringLiteral("BarDrawing"));
  setAntialiased(true);
  describeDrawing(this, QStringLiteral("Busbar"), QString());
}

void TBarDrawing::describeBar(const QLabel* widthCaption, TNumberEdit* width, const QLabel* thicknessCaption,
                              TNumberEdit* thickness) {
  // Captures the widget pointers, not their texts, so each call reads the captions and fields as
  // they are at that moment.
  const auto describe = [=, this] {
    describeDrawing(this, QStringLiteral("Busbar"),
                    captionAsName(widthCaption->text()) + QStringLiteral(" ") + width->text() + QStringLiteral(", ") +
                        captionAsName(thicknessCaption->text()) + QStringLiteral(" ") + thickness->text());
  };
  // Run once now so the description is right before any edit.
  describe();
  // The captions change with the unit toggle before the fields are
  // converted, so a change of either field catches both.
  connect(width, &TNumberEdit::changed, this, describe);
  connect(thickness, &TNumberEdit::changed, this, describe);
}

}  // namespace morvid
