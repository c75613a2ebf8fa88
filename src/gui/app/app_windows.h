#pragma once

// The program's windows.  Each exists exactly once, created at start in a
// fixed order by the application object, which keeps this set, and lives
// until the program ends.

namespace morvid {

class TForm1;
class TDissipation;
class TAboutBox;
class TLinConvert;
class TAreaConvert;
class TVolConvert;
class TMassConvert;
class TPowerFactor;
class TTorqueConvert;
class TPressureConvert;
class TbbVoltDrop;
class TCableRating;
class TBBRating;
class TCabVoltDrop;
class TStartCurrent;
class TFlowConvert;
class TCoolingFan;
class TEditHSData;
class TEditMotorData;
class TEditLoadData;
class TEditFanData;
class TBulkPowerFactor;

struct AppWindows {
  TForm1* Form1 = nullptr;
  TDissipation* Dissipation = nullptr;
  TAboutBox* AboutBox = nullptr;
  TLinConvert* LinConvert = nullptr;
  TAreaConvert* AreaConvert = nullptr;
  TVolConvert* VolConvert = nullptr;
  TMassConvert* MassConvert = nullptr;
  TPowerFactor* PowerFactor = nullptr;
  TTorqueConvert* TorqueConvert = nullptr;
  TPressureConvert* PressureConvert = nullptr;
  TbbVoltDrop* bbVoltDrop = nullptr;
  TCableRating* CableRating = nullptr;
  TBBRating* BBRating = nullptr;
  TCabVoltDrop* CabVoltDrop = nullptr;
  TStartCurrent* StartCurrent = nullptr;
  TFlowConvert* FlowConvert = nullptr;
  TCoolingFan* CoolingFan = nullptr;
  TEditHSData* EditHSData = nullptr;
  TEditMotorData* EditMotorData = nullptr;
  TEditLoadData* EditLoadData = nullptr;
  TEditFanData* EditFanData = nullptr;
  TBulkPowerFactor* BulkPowerFactor = nullptr;
};

}  // namespace morvid
