#include "gui/common/colours.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QVariantMap>
#include <QWidget>
#include <cmath>

namespace morvid {

double relativeLuminance(const QColor& colour) {
  auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const QColor rgb = colour.toRgb();
  return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

double contrastRatio(const QColor& a, const QColor& b) {
  const double la = relativeLuminance(a);
  const double lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool isDarkPalette(const QPalette& palette) {
  return relativeLuminance(palette.color(QPalette::Window)) < relativeLuminance(palette.color(QPalette::WindowText));
}

QColor shownColour(const QColor& fixed, const QColor& background, const QPalette& palette) {
  if (!isDarkPalette(palette) || contrastRatio(fixed, background) >= kReadableContrast) return fixed;
  // Lightness moves toward whichever end stands out more from the
  // background; hue and saturation stay, so red stays red.
  const bool lighten = contrastRatio(Qt::white, background) >= contrastRatio(Qt::black, background);
  float hue = 0, saturation = 0, lightness = 0;
  fixed.toHsl().getHslF(&hue, &saturation, &lightness);
  if (hue < 0) hue = 0;  // grey: any hue, no saturation
  // Screens show 8 bits a channel: the contrast is judged on what they show.
  auto at = [&](float l) { return QColor(QColor::fromHslF(hue, saturation, l).rgb()); };
  float near = lightness;
  float far = lighten ? 1.0f : 0.0f;
  if (contrastRatio(at(far), background) < kReadableContrast) return at(far);
  // Each channel grows with the lightness, so the contrast does too: halve
  // the interval down to well under one step of a channel.
  for (int i = 0; i < 20; ++i) {
    const float mid = (near + far) / 2;
    if (contrastRatio(at(mid), background) >= kReadableContrast)
      far = mid;
    else
      near = mid;
  }
  return at(far);
}

namespace {

const char* const kOwnColours = "morvidOwnColours";
const char* const kApplying = "morvidApplyingOwnColours";

bool isBackgroundRole(QPalette::ColorRole role) {
  return role == QPalette::Window || role == QPalette::Base || role == QPalette::Button ||
         role == QPalette::AlternateBase || role == QPalette::ToolTipBase;
}

// What a role's colour stands with: a text on its background, a background
// behind its text.
QPalette::ColorRole partner(QPalette::ColorRole role) {
  switch (role) {
    case QPalette::Text:
    case QPalette::PlaceholderText:
      return QPalette::Base;
    case QPalette::Base:
    case QPalette::AlternateBase:
      return QPalette::Text;
    case QPalette::ButtonText:
      return QPalette::Button;
    case QPalette::Button:
      return QPalette::ButtonText;
    case QPalette::Window:
      return QPalette::WindowText;
    case QPalette::ToolTipText:
      return QPalette::ToolTipBase;
    case QPalette::ToolTipBase:
      return QPalette::ToolTipText;
    default:
      return QPalette::Window;
  }
}

QString key(QPalette::ColorRole role) { return QString::number(static_cast<int>(role)); }

void applyOwnColours(QWidget* widget) {
  const QVariantMap own = widget->property(kOwnColours).toMap();
  const QPalette natural = QApplication::palette(widget);
  // Roles set on the widget by others stay as they are.
  QPalette shown = widget->palette();
  // Backgrounds first, so a fixed text is judged against the background it
  // will stand on.
  for (const bool backgrounds : {true, false}) {
    for (auto it = own.cbegin(); it != own.cend(); ++it) {
      const auto role = static_cast<QPalette::ColorRole>(it.key().toInt());
      if (isBackgroundRole(role) != backgrounds) continue;
      const QVariant& value = it.value();
      QColor colour;
      if (value.metaType().id() == QMetaType::QColor)
        colour = shownColour(value.value<QColor>(), shown.color(partner(role)), natural);
      else if (value.metaType().id() == QMetaType::Int)
        colour = natural.color(static_cast<QPalette::ColorRole>(value.toInt()));
      else
        colour = natural.color(role);  // given back to the palette
      shown.setColor(role, colour);
    }
  }
  // Setting the palette announces a palette change of its own, which must
  // not start this over.
  widget->setProperty(kApplying, true);
  widget->setPalette(shown);
  widget->setProperty(kApplying, false);
}

// Shows the widgets' own colours anew when the palette they inherit changes
// (a theme switched while the program runs).
class OwnColourKeeper : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::PaletteChange && watched->isWidgetType() && !watched->property(kApplying).toBool())
      applyOwnColours(static_cast<QWidget*>(watched));
    return false;
  }
};

void keepOwnColours(QWidget* widget) {
  static QPointer<OwnColourKeeper> keeper;
  if (!keeper) keeper = new OwnColourKeeper(QCoreApplication::instance());
  if (widget->property("morvidOwnColoursKept").toBool()) return;
  widget->setProperty("morvidOwnColoursKept", true);
  widget->installEventFilter(keeper);
}

// A role once given a colour of its own keeps following the palette through
// here after it is cleared (an invalid value), as the widget's palette still
// holds it as set.
void setOwn(QWidget* widget, QPalette::ColorRole role, const QVariant& value) {
  QVariantMap own = widget->property(kOwnColours).toMap();
  if (!value.isValid() && !own.contains(key(role))) return;
  own.insert(key(role), value.isValid() ? value : QVariant(false));
  widget->setProperty(kOwnColours, own);
  keepOwnColours(widget);
  applyOwnColours(widget);
}

}  // namespace

void setFixedColour(QWidget* widget, QPalette::ColorRole role, const QColor& fixed) {
  setOwn(widget, role, QVariant::fromValue(fixed));
}

void setRoleColour(QWidget* widget, QPalette::ColorRole role, QPalette::ColorRole from) {
  setOwn(widget, role, QVariant::fromValue(static_cast<int>(from)));
}

void clearColour(QWidget* widget, QPalette::ColorRole role) { setOwn(widget, role, QVariant()); }

bool hasOwnColour(const QWidget* widget, QPalette::ColorRole role) {
  const QVariant value = widget->property(kOwnColours).toMap().value(key(role));
  return value.isValid() && value.metaType().id() != QMetaType::Bool;
}

}  // namespace morvid
