#pragma once

// The cooling fan chart on the screen (ClearCanvas, DrawAxis, DrawFanCurve),
// drawn on the canvas from the drawing area's size.  It shows air flow 0 to 400
// m3/h across and pressure 0 to 200 Pa upwards, the fan curve in black and
// the heatsink curve in red; it has no axis titles or legend.

#include <QColor>
#include <QSize>
#include <QString>

#include "core/ventilation/airflow_records.h"

namespace morvid {

class TCanvas;

// In the canvas's current font and text colour; `face` (the button face)
// clears the area and backs the labels.
void drawFanChart(TCanvas& canvas, QSize area, const TFanData& fan, const THSData& heatsink, const QColor& face);

}  // namespace morvid
