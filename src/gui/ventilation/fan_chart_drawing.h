#pragma once

// The cooling fan chart on the screen (ClearCanvas, DrawAxis, DrawFanCurve)
// and its printed page (Print2Click's page, PrintAxis), drawn on the canvas
// from the drawing area's or the page's size.  Both show air flow 0 to 400
// m3/h across and pressure 0 to 200 Pa upwards, the fan curve in black and
// the heatsink curve in red; neither has axis titles or a legend.

#include <QColor>
#include <QPalette>
#include <QSize>
#include <QString>

#include "core/ventilation/airflow_records.h"

namespace morvid {

class TCanvas;

// In the canvas's current font and the window-text colour; the button face
// clears the area and backs the labels.  The black frame and fan curve and
// the red heatsink curve show through shownColour() under `palette`.
void drawFanChart(TCanvas& canvas, QSize area, const TFanData& fan, const THSData& heatsink, const QPalette& palette);

// The names the report prints: the texts of the window's read-only fields.
struct FanReportNames {
  QString fanManufacturer{};
  QString fanModel{};
  QString hsManufacturer{};
  QString hsType{};
  QString hsSize{};
};

inline const QString kFanReportTitle = QStringLiteral("Cooling Fan Curves");

// The printed page, PW by PH device pixels.
void drawFanReport(TCanvas& canvas, int pageWidth, int pageHeight, const TFanData& fan, const THSData& heatsink,
                   const FanReportNames& names);

}  // namespace morvid
