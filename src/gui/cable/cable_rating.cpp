/*
 * Builds the PVC cable rating window and shows, through RateCable, the current rating for the
 * selected size row, the ambient choice and the free-air or enclosed setting. CalculateRating
 * reads all three choices afresh each time it runs. It runs on a list row change or click, a click
 * in either radio group, or a click on the rating or its caption. prepareFromMenu fills the list
 * and selects row 1 before the first calculation.
 */
#include "gui/cable/cable_rating.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/cable/cable_ampacity.h"
#include "core/common/numtext.h"
#include "gui/cable/size_list.h"
#include "gui/common/accessibility.h"
#include "gui/common/connect.h"
#include "gui/common/events.h"
#include "gui/common/guard.h"
#include "gui/common/help.h"
#include "gui/common/help_topics.h"
#include "gui/common/radio_group.h"
#include "gui/common/widgets.h"

namespace morvid {

TCableRating::TCableRating(QWidget* parent) : TFormBase(parent) {
  setObjectName(QStringLiteral("CableRating"));
  setWindowTitle(QStringLiteral("PVC Cable Rating"));
  setClientSize(352, 295);
  setHelpContext(this, help_topic::kCableRating);

  buildControls([this] { makeControls(); });
}

void TCableRating::makeControls() {
  sizeCaption = makeLabel(client(), QStringLiteral("Label1"), QStringLiteral("Cable Size"), QRect(16, 8, 120, 16));
  CableSize = makeSizeList(client(), QRect(16, 26, 120, 218), 16);
  setHelpContext(CableSize, help_topic::kCableSize, QStringLiteral("size"));
  nameAfterCaption(CableSize, sizeCaption);

  amb_temp = new TRadioGroup(client(), QStringLiteral("amb_temp"), QStringLiteral("Ambient temperature"),
                             {QStringLiteral("30 Degrees C (86F)"), QStringLiteral("45 Degrees C (113F)"),
                              QStringLiteral("55 Degrees C (131F)")},
                             QRect(152, 20, 185, 92));
  // Defaults to the second entry, 45 degrees C. The item index, 0 to 2, is passed to RateCable as
  // it stands.
  amb_temp->setItemIndex(1);
  amb_temp->setToolTip(QStringLiteral("Select Ambient Temperature"));
  setHelpContext(amb_temp, 22);

  enviro = new TRadioGroup(client(), QStringLiteral("enviro"), QString(),
                           {QStringLiteral("In Free Air"), QStringLiteral("Enclosed")}, QRect(152, 122, 185, 58));
  // Index 0 is free air; CalculateRating treats only index 1 as enclosed.
  enviro->setItemIndex(0);
  enviro->setToolTip(QStringLiteral("Cable in Free Air, or enclosed in Conduit or Trunking."));
  setHelpContext(enviro, 23);

  ratingCaption = makeLabel(client(), QStringLiteral("Label2"), QStringLiteral("Current Rating (Ampacity)"),
                            QRect(152, 196, 185, 16));
  // A plain read-only line edit, since the rating is written as formatted text rather than set as
  // a number.
  Current_rate = new QLineEdit(client());
  Current_rate->setObjectName(QStringLiteral("Current_rate"));
  Current_rate->setGeometry(152, 216, 100, 22);
  Current_rate->setReadOnly(true);
  setHelpSection(Current_rate, QStringLiteral("rating"));
  nameAfterCaption(Current_rate, ratingCaption);

  ExitButton = makeButton(client(), QStringLiteral("ExitButton"), QStringLiteral("Exit"), QRect(16, 258, 75, 25));

  // A row of −1, meaning no current item, is skipped.
  connectGuarded(CableSize, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) CableSizeClick();
  });
  connectGuarded(CableSize, &QListWidget::itemClicked, this, &TCableRating::CableSizeClick);
  connectGuarded(amb_temp, &TRadioGroup::clicked, this, &TCableRating::CableSizeClick);
  connectGuarded(enviro, &TRadioGroup::clicked, this, &TCableRating::CableSizeClick);
  const auto calculate = [this] { guard([&] { CableSizeClick(); }); };
  // Clicking the read-only rating or its caption recalculates without changing any choice.
  onClick(ratingCaption, calculate);
  onClick(Current_rate, calculate);
  connectGuarded(ExitButton, &QPushButton::clicked, this, &TCableRating::ExitButtonClick);
}

void TCableRating::InitList() { fillSizeList(CableSize); }

void TCableRating::prepareFromMenu() {
  InitList();
  // Setting row 1 recalculates through currentRowChanged only when the row changes; the explicit
  // call covers a reopening with row 1 still current.
  CableSize->setCurrentRow(1);
  CalculateRating();
}

void TCableRating::CalculateRating() {
  const int row = selectedSizeRow(CableSize);
  // For example, the third ambient entry with Enclosed selected gives RateCable(row, 2, true).
  const double rating = RateCable(row, amb_temp->itemIndex(), enviro->itemIndex() == 1);
  Current_rate->setText(QString::fromStdString(fixed_text(rating, 4, 0)));
}

void TCableRating::CableSizeClick() { CalculateRating(); }

// Closes the window without recalculating.
void TCableRating::ExitButtonClick() { close(); }

}  // namespace morvid
