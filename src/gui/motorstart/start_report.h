#pragma once

// The one-page report of the starting analysis: title, the chart title of
// the chosen starter, the chart drawn large with its scales and captions, and
// four lines naming the motor and the load.  Laid out in printer pixels as
// fractions of the printable page.

#include <QString>

#include "core/motorstart/startpoint.h"

namespace morvid {

class TCanvas;

inline const QString kStartReportTitle = QStringLiteral("Motor Starting Curves");

// The texts the report prints, as the records and the window hold them.
struct StartReportText {
  QString chartTitle{};
  QString motorManufacturer{}, motorModel{}, ratedPower{}, powerUnit{}, fullLoadCurrent{}, frequency{};
  QString loadManufacturer{}, loadModel{}, loadType{}, loadRating{};
};

// Draws the page of width PW and height PH pixels.
void drawStartReport(TCanvas& canvas, int pageWidth, int pageHeight, const TStartCurve& curve,
                     const StartReportText& text);

// The printed chart's closed frame, ticks, labels (Times New Roman 12, pen
// black 6) and axis captions (size 10).
void PrintAxis(TCanvas& canvas, int left, int bottom, int top, int right);

}  // namespace morvid
