/*
 * Holds the shared fan and heat sink records in one function-local static created on first use;
 * resetAirflowData replaces both with fresh defaults.
 */
#include "gui/ventilation/airflow_data.h"

#include <QFile>

namespace morvid {

namespace {
struct AirflowRecords {
  TFanData fan;
  THSData heatsink;
};
AirflowRecords& records() {
  static AirflowRecords r;
  return r;
}
}  // namespace

TFanData& FanData() { return records().fan; }
THSData& HSData() { return records().heatsink; }
void resetAirflowData() { records() = AirflowRecords{}; }

std::string toFilePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace morvid
