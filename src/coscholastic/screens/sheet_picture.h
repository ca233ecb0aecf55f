#pragma once
// The picture of the co-scholastic screens: a marked sheet on a clipboard,
// drawn anew at whatever size its box takes.

class QLabel;

namespace quenlo::coscholastic {

void showSheetPicture(QLabel* box);

}  // namespace quenlo::coscholastic
