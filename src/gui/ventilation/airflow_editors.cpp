/*
 * Builds the fan and heat sink data editors on one base, TAirflowEditor, which lays out a column
 * of name fields and two point columns, flow and pressure, from an AirflowEditorDesign. Each
 * subclass supplies its design, picks out its name fields by index after makeControls, and
 * converts between its record and the editor values through core functions. edit() shows a record,
 * runs the window modally and stores the fields into a copy of the record. checkBeforeClosing
 * refuses to close on the fault that the subclass's check reports, placing the message on the
 * offending point field.
 */
#include "gui/ventilation/airflow_editors.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <vector>

#include "gui/common/accessibility.h"
#include "gui/common/connect.h"
#include "gui/common/field_limits.h"
#include "gui/common/guard.h"
#include "gui/common/help.h"
#include "gui/common/number_edit.h"
#include "gui/common/point_table.h"
#include "gui/common/widgets.h"
#include "gui/ventilation/airflow_data.h"

namespace morvid {

namespace {

// Pixel layout: name rows start at y 24 and are 36 apart, and the point columns begin at x 300
// with a 16-pixel gap between them.
constexpr int kNameLabelX = 12;
constexpr int kNameFieldX = 150;
constexpr int kNameFieldWidth = 120;
constexpr int kNameRowTop = 24;
constexpr int kNameRowHeight = 36;
constexpr int kColumnsLeft = 300;
constexpr int kColumnGap = 16;
constexpr int kFieldWidth = 80;

// Every point column has kAirflowPoints rows with 2 decimals; only the names, headings, field
// prefix and unit list differ.
PointColumnDesign column(const QString& name, const QString& heading, const QString& headingName, const QString& prefix,
                         const QString& unitList, const QStringList& units) {
  return PointColumnDesign{.name = name,
                           .heading = heading,
                           .headingName = headingName,
                           .fieldPrefix = prefix,
                           .rows = static_cast<int>(kAirflowPoints),
                           .decimals = 2,
                           .unitListName = unitList,
                           .units = units,
                           .fieldWidth = kFieldWidth};
}

// Both editors share the flow units, while each design brings its own pressure units.
const QStringList kFlowUnits = {QStringLiteral("CuM/hr"), QStringLiteral("CuFt/Min")};

}  // namespace

TAirflowEditor::TAirflowEditor(const AirflowEditorDesign& d, QWidget* parent) : TEditorWindow(parent), design_(d) {
  setObjectName(d.objectName);
  setWindowTitle(d.caption);
  setClientSize(d.clientWidth, d.clientHeight);
  setSizeable(d.sizeable);
  setHelpContext(this, d.helpContext);
}

void TAirflowEditor::makeControls() {
  const AirflowEditorDesign& d = design_;
  QWidget* c = client();
  int y = kNameRowTop;
  // Creates one caption and line edit per name row, in the design's order, and pushes each edit
  // onto names_ in that order. For the fan's four rows, the fields sit at y 24, 60, 96 and 132.
  for (const AirflowNameRow& row : d.names) {
    QLabel* caption =
        makeLabel(c, row.labelName, row.caption, QRect(kNameLabelX, y + 3, kNameFieldX - kNameLabelX - 4, 16));
    auto* field = new QLineEdit(c);
    field->setObjectName(row.fieldName);
    field->setGeometry(kNameFieldX, y, kNameFieldWidth, 22);
    nameAfterCaption(field, caption);
    names_.push_back(field);
    y += kNameRowHeight;
  }

  flow_ = new TPointColumn(c,
                           column(QStringLiteral("Bevel1"), QStringLiteral("Air Flow"), QStringLiteral("StaticText1"),
                                  QStringLiteral("AirFlowData"), QStringLiteral("AirFlowUnits"), kFlowUnits),
                           QPoint(kColumnsLeft, 8));
  // The pressure column is placed by the flow column's actual width plus the gap, so it moves with
  // whatever width the flow column takes.
  pressure_ =
      new TPointColumn(c,
                       column(QStringLiteral("Bevel2"), QStringLiteral("Pressure"), QStringLiteral("StaticText2"),
                              QStringLiteral("AirPressData"), QStringLiteral("PressureUnits"), d.pressureUnits),
                       QPoint(kColumnsLeft + flow_->width() + kColumnGap, 8));

  // Exit is anchored 100 pixels from the right and 40 from the bottom of the client area, so it
  // follows each design's size.
  exitButton = makeButton(c, QStringLiteral("Button1"), QStringLiteral("Exit"),
                          QRect(d.clientWidth - 100, d.clientHeight - 40, 90, 28));
  connectGuarded(exitButton, &QPushButton::clicked, this, &TAirflowEditor::Button1Click);

  for (QLineEdit* field : names_) setHelpSection(field, QStringLiteral("names"));
  for (TPointColumn* points : {flow_, pressure_}) {
    setHelpSection(points, QStringLiteral("points"));
    setHelpSection(points->unitList(), QStringLiteral("units"));
  }

  // Names first, then the flows and pressures row by row, then Exit.
  QList<QWidget*> order;
  for (QLineEdit* f : names_) order << f;
  for (int row = 0; row < flow_->rows(); ++row) order << flow_->field(row) << pressure_->field(row);
  order << exitButton;
  // Chains the tab order pairwise. For the fan this runs through the four names, then flow 0,
  // pressure 0, flow 1, pressure 1 and so on, and ends at Exit.
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// editorFault is the subclass's check. The fault's pressure flag picks the column and its point
// index picks the row of the field that receives the message.
void TAirflowEditor::checkBeforeClosing() {
  // The points go over only when the record holds every one in the units
  // chosen and its file reads back: what the reader refuses is refused here,
  // on its field.
  if (const std::optional<AirflowFault> f = editorFault(points()))
    refuseOnField(*(f->pressure ? pressure_ : flow_)->field(static_cast<int>(f->point)), f->message);
}

// Reads every row of both columns plus the unit chosen in each column.
AirflowEditorValues TAirflowEditor::points() {
  AirflowEditorValues v;
  for (std::size_t i = 0; i < kAirflowPoints; ++i) {
    v.flow[i] = flow_->value(static_cast<int>(i));
    v.pressure[i] = pressure_->value(static_cast<int>(i));
  }
  v.flow_unit = flow_->unitIndex();
  v.pressure_unit = pressure_->unitIndex();
  return v;
}

// Writes all point values, then selects the stored unit of each column.
void TAirflowEditor::showPoints(const AirflowEditorValues& v) {
  for (std::size_t i = 0; i < kAirflowPoints; ++i) {
    flow_->setValue(static_cast<int>(i), v.flow[i]);
    pressure_->setValue(static_cast<int>(i), v.pressure[i]);
  }
  flow_->setUnitIndex(v.flow_unit);
  pressure_->setUnitIndex(v.pressure_unit);
}

TEditFanData::TEditFanData(QWidget* parent)
    : TAirflowEditor(
          AirflowEditorDesign{
              .objectName = QStringLiteral("EditFanData"),
              .caption = QStringLiteral(" Edit Fan Data"),
              .clientWidth = 560,
              .clientHeight = 405,
              .sizeable = false,
              .names = {{QStringLiteral("StaticText4"), QStringLiteral("Fan Manufacturer"),
                         QStringLiteral("FanManStr")},
                        {QStringLiteral("StaticText3"), QStringLiteral("Fan Model"), QStringLiteral("FanTypeStr")},
                        {QStringLiteral("StaticText5"), QStringLiteral("Fan Size"), QStringLiteral("FanSizeStr")},
                        {QStringLiteral("StaticText6"), QStringLiteral("Fan Voltage"), QStringLiteral("FanVoltStr")}},
              .pressureUnits = {QStringLiteral("Pa"), QStringLiteral("mm water")},
              .helpContext = kFanDataHelp},
          parent) {
  // The name fields exist only after makeControls and are fetched by their design position: the
  // manufacturer row is listed first, so index 0 is FanManStr.
  buildControls([this] {
    makeControls();
    FanManStr = nameField(0);
    FanTypeStr = nameField(1);
    FanSizeStr = nameField(2);
    FanVoltStr = nameField(3);
  });
}

// ensureBuilt comes before showRecord so that the fields exist to be filled. Whatever the fields
// hold when the modal window returns is stored into a copy, so the caller's record is left
// untouched, and fields the editor does not hold keep the copy's values.
TFanData TEditFanData::edit(const TFanData& record) {
  ensureBuilt();
  showRecord(record);
  showModal();
  TFanData edited = record;
  storeInto(edited);
  return edited;
}

void TEditFanData::showRecord(const TFanData& record) {
  const FanEditorValues v = fan_editor_values(record);
  showPoints(v.points);
  FanTypeStr->setText(textFromRecord(v.fan_type));
  FanManStr->setText(textFromRecord(v.fan_man));
  FanSizeStr->setText(textFromRecord(v.fan_size));
  FanVoltStr->setText(textFromRecord(v.fan_volt));
}

std::optional<AirflowFault> TEditFanData::editorFault(const AirflowEditorValues& values) const {
  return fan_editor_fault(values);
}

// Gathers the points and the four name texts into FanEditorValues, and update_fan_record writes
// them into the record.
void TEditFanData::storeInto(TFanData& record) {
  FanEditorValues v;
  v.points = points();
  v.fan_type = recordText(FanTypeStr->text());
  v.fan_man = recordText(FanManStr->text());
  v.fan_size = recordText(FanSizeStr->text());
  v.fan_volt = recordText(FanVoltStr->text());
  update_fan_record(v, record);
}

TEditHSData::TEditHSData(QWidget* parent)
    : TAirflowEditor(
          AirflowEditorDesign{
              .objectName = QStringLiteral("EditHSData"),
              .caption = QStringLiteral(" Edit Heat Sink Data"),
              .clientWidth = 550,
              .clientHeight = 410,
              .sizeable = true,
              .names = {{QStringLiteral("StaticText4"), QStringLiteral("Heat Sink Manufacturer"),
                         QStringLiteral("HSManStr")},
                        {QStringLiteral("StaticText3"), QStringLiteral("Heat Sink Model"), QStringLiteral("HSTypeStr")},
                        {QStringLiteral("StaticText5"), QStringLiteral("Heat Sink Length"),
                         QStringLiteral("HSSizeStr")}},
              .pressureUnits = {QStringLiteral("Pa"), QStringLiteral("mm water"), QStringLiteral("mbar")},
              .helpContext = kHeatsinkDataHelp},
          parent) {
  // The heat sink design has three name rows, so only indexes 0 to 2 are taken.
  buildControls([this] {
    makeControls();
    HSManStr = nameField(0);
    HSTypeStr = nameField(1);
    HSSizeStr = nameField(2);
  });
}

// Follows the same build, show, run modally and store-into-a-copy order as the fan editor.
THSData TEditHSData::edit(const THSData& record) {
  ensureBuilt();
  showRecord(record);
  showModal();
  THSData edited = record;
  storeInto(edited);
  return edited;
}

void TEditHSData::showRecord(const THSData& record) {
  const HeatsinkEditorValues v = heatsink_editor_values(record);
  showPoints(v.points);
  HSTypeStr->setText(textFromRecord(v.hs_type));
  HSManStr->setText(textFromRecord(v.hs_man));
  HSSizeStr->setText(textFromRecord(v.hs_size));
}

std::optional<AirflowFault> TEditHSData::editorFault(const AirflowEditorValues& values) const {
  return heatsink_editor_fault(values);
}

// Same gathering as the fan editor with three names, written through update_heatsink_record.
void TEditHSData::storeInto(THSData& record) {
  HeatsinkEditorValues v;
  v.points = points();
  v.hs_type = recordText(HSTypeStr->text());
  v.hs_man = recordText(HSManStr->text());
  v.hs_size = recordText(HSSizeStr->text());
  update_heatsink_record(v, record);
}

}  // namespace morvid
