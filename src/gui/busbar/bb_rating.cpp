/*
 * Builds and runs the Busbar Rating window: width, thickness and ambient inputs with their unit
 * toggles, a drawing of the bar, and aluminium and copper current ratings as results. The controls
 * are made inside buildControls, and signals then route edits, and focus moved by the user, to
 * bwidthChange, which empties the ratings. Enter, Tab, either toggle or a refused ambient entry
 * run calc_rating. Opening from the menu reseeds the dimensions and calculates at once, so the
 * window opens with results showing.
 */
#include "gui/busbar/bb_rating.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "core/busbar/bar_rating.h"
#include "core/common/checked.h"
#include "gui/busbar/ambient_units.h"
#include "gui/busbar/bar_drawing.h"
#include "gui/busbar/bar_fields.h"
#include "gui/common/command_table.h"
#include "gui/common/connect.h"
#include "gui/common/events.h"
#include "gui/common/field_limits.h"
#include "gui/common/guard.h"
#include "gui/common/help.h"
#include "gui/common/help_topics.h"
#include "gui/common/number_edit.h"
#include "gui/common/rows.h"
#include "gui/common/widgets.h"

namespace morvid {

TBBRating::TBBRating(QWidget* parent) : TFormBase(parent) {
  setObjectName(QStringLiteral("BBRating"));
  setWindowTitle(QStringLiteral("Busbar Rating"));
  setClientSize(473, 269);

  buildControls([this] { makeControls(); });
}

void TBBRating::makeControls() {
  buildMenus(menuBar(), this,
             {{.name = "File1",
               .title = QStringLiteral("File"),
               // This window has no report; its Print item has always been
               // there and done nothing, and users know the menu so.
               .entries = {{.name = "Print1", .caption = QStringLiteral("Print"), .action = &printItem},
                           separatorEntry("N1"),
                           {.name = "Exit1",
                            .caption = QStringLiteral("Exit"),
                            .run = [this] { ExitClick(); },
                            .action = &exitItem}}}});

  // The raised panel covers the whole 473 by 269 client area set in the constructor, and every
  // other control sits on it or on the bevel inside it.
  QFrame* panel = makePanel(client(), QStringLiteral("Panel1"), QRect(0, 0, 473, 269), QFrame::Raised);

  barDrawing = new TBarDrawing(panel);
  barDrawing->setGeometry(8, 8, 219, 180);

  QFrame* bevel = makePanel(panel, QStringLiteral("Bevel1"), QRect(230, 8, 238, 150), QFrame::Sunken);

  constexpr RowColumns inputs{.captionX = 6, .captionWidth = 106, .fieldX = 112, .fieldWidth = 54};
  // clang-format off
  addFieldRow(bevel, inputs, 14, {.caption = {"Label1", QStringLiteral("Width (mm)")}, .name = "bwidth",
      .value = 12, .decimals = 1, .hint = QStringLiteral("Busbar Width"), .helpContext = 2}).into(widthCaption, bwidth);
  addFieldRow(bevel, inputs, 46, {.caption = {"Label2", QStringLiteral("Thickness (mm)")}, .name = "bthickness",
      .value = 3, .decimals = 1, .hint = QStringLiteral("Busbar Thickness"), .helpContext = 3})
      .into(thicknessCaption, bthickness);
  addFieldRow(bevel, inputs, 106, {.caption = {"Label5", QStringLiteral("Ambient Temp (C)")}, .name = "bAmbTemp",
      .value = 45, .decimals = 0, .hint = QStringLiteral("Ambient Temperature around busbar"), .helpContext = 4})
      .into(ambientCaption, bAmbTemp);
  // clang-format on
  bAmbTemp->setLimits(0, 90);
  setFieldLimits(*bwidth, api::kBarSize);
  setFieldLimits(*bthickness, api::kBarSize);
  // Must come after both caption and field rows exist, because describeBar reads their text at
  // once and connects to the fields.
  barDrawing->describeBar(widthCaption, bwidth, thicknessCaption, bthickness);

  // Beside the width/thickness pair and beside the ambient field.
  metricSection =
      makeCheckBox(bevel, QStringLiteral("MetricCheckBox1"), QStringLiteral("Metric"), QRect(170, 30, 66, 20));
  // Both toggles start ticked, to match the mm and C captions the rows were made with.
  metricSection->setChecked(true);
  metricAmbient =
      makeCheckBox(bevel, QStringLiteral("MetricCheckBox2"), QStringLiteral("Celcius"), QRect(170, 107, 66, 20));
  metricAmbient->setChecked(true);
  setHelpSection(metricSection, QStringLiteral("metric"));
  setHelpSection(metricAmbient, QStringLiteral("celsius"));

  constexpr RowColumns results{.captionX = 256, .captionWidth = 100, .fieldX = 360, .fieldWidth = 90};
  // clang-format off
  addFieldRow(panel, results, 168, {.caption = {"Label3", QStringLiteral("Aluminium (A)")}, .name = "AlRating",
      .value = 101.2L, .decimals = 1, .hint = QStringLiteral("Current Rating of Aluminium Bar"), .helpContext = 5})
      .into(aluminiumCaption, AlRating);
  addFieldRow(panel, results, 198, {.caption = {"Label4", QStringLiteral("Copper (A)")}, .name = "CuRating",
      .value = 168.4L, .decimals = 1, .hint = QStringLiteral("Current Rating of Copper Bar"), .helpContext = 6})
      .into(copperCaption, CuRating);
  // clang-format on
  makeResultField(AlRating);
  makeResultField(CuRating);

  // The button and the menu's Exit item both end in ExitClick.
  Exit = makeButton(panel, QStringLiteral("Exit"), QStringLiteral("E&xit"), QRect(360, 232, 90, 26));
  // The controls without a topic of their own open the busbar windows' one.
  setHelpContext(this, help_topic::kBusbarWindows, QStringLiteral("rating"));

  // Only the three inputs get handlers; the two rating fields are results and are never watched.
  for (TNumberEdit* f : {bwidth, bthickness, bAmbTemp}) {
    connectGuarded(f, &TNumberEdit::keyReleased, this, &TBBRating::KeyUp);
    // Any change empties both ratings, so stale ratings do not sit beside new inputs.
    connectGuarded(f, &TNumberEdit::changed, this, &TBBRating::bwidthChange);
    // Only a focus change made inside the window counts: the focus arriving
    // with the window itself (when it is shown) must not wipe the results the
    // menu command has just calculated.
    connectGuarded(f, &TNumberEdit::focusEntered, this, [this, f] {
      // Each lambda captures its own field, so it checks the focus reason of the field that gained
      // focus.
      if (isUserFocusChange(f->focusReason())) bwidthChange();
    });
  }
  // The results as they were: those of the inputs before the refused entry.
  connectGuarded(bAmbTemp, &TNumberEdit::entryRefused, this, &TBBRating::calc_rating);
  connectGuarded(metricSection, &QCheckBox::clicked, this, &TBBRating::MetricCheckBox1Click);
  connectGuarded(metricAmbient, &QCheckBox::clicked, this, &TBBRating::MetricCheckBox2Click);
  connectGuarded(Exit, &QPushButton::clicked, this, &TBBRating::ExitClick);
}

void TBBRating::calc_rating() {
  // Width and thickness in mm whichever unit is ticked: 0.5 inch becomes 0.5 * kMmPerInch mm.
  const BarSize bar = sectionInMetric(*bwidth, *bthickness, metricSection->isChecked());
  // May write the raised floor back into bAmbTemp, so 20 C typed becomes 30 C before the bar is
  // rated.
  const long double T = ambientCelsius(*bAmbTemp, metricAmbient->isChecked());
  // rate_busbar takes doubles, so the long double ambient goes through to_double first.
  const BusbarRating r = rate_busbar(bar.width, bar.thickness, to_double(T));
  // One decimal, the same as the rating fields were made with.
  writeResult(*AlRating, r.aluminium, 1);
  writeResult(*CuRating, r.copper, 1);
}

void TBBRating::prepareFromMenu() {
  // The seeds go in as plain numbers in the units shown, so with Metric unticked they mean 12 and
  // 3 inches.
  bwidth->setValue(kSeedWidth);
  bthickness->setValue(kSeedThickness);
  // The ratings are written straight after seeding, so the window opens showing results for the
  // seed bar.
  calc_rating();
}

void TBBRating::KeyUp(int key) {
  // Other keys do nothing, so the ratings stay empty after typing until Enter or Tab.
  if (key == kKeyEnter || key == kKeyTab) calc_rating();
}

void TBBRating::bwidthChange() {
  // Empties the text only; calc_rating never colours these fields, so there is no background to
  // reset.
  AlRating->setNumberText(QString());
  CuRating->setNumberText(QString());
}

void TBBRating::MetricCheckBox1Click() {
  // Eighteen characters here, against the nineteen that toggleBarUnits uses for the three-field
  // windows.
  constexpr int kLabelWidth = 18;
  // Only width and thickness convert, since this window has no length field.
  toggleSectionUnits(metricSection->isChecked(), kLabelWidth, *widthCaption, *bwidth, *thicknessCaption, *bthickness);
  calc_rating();
}

void TBBRating::MetricCheckBox2Click() {
  // The ambient is converted before the recalculation so calc_rating reads it in the newly ticked
  // unit.
  toggleAmbientUnit(*bAmbTemp, *ambientCaption, metricAmbient->isChecked());
  calc_rating();
}

// The menu's Exit item runs this same method through its run handler.
void TBBRating::ExitClick() { close(); }

}  // namespace morvid
