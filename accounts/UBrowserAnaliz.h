#pragma once

#include <QStringList>
#include <array>

#include "platform/Clock.h"
#include "platform/Form.h"

// The analysis browser: the account manager, the history list and its charts.
class TFBrowserAnalize : public platform::Form {
    Q_OBJECT
public:
    TFBrowserAnalize(platform::Clock& clock, const QString& storeFile);
    void FormCreate(bool autoPreLoadOnStart);  // start-up load
    void FormDestroy();                        // exit save

    // Appends the record line of a game from the figures as the statistics window shows them
    // (the texts of EditIn, Editcaptured, Editreaction, EditreactionA, STTPoint,
    // EditAccureDynamic, EditCaptureDynamic, EditeactionDynamic, in this order) and the cells
    // of the action histogram.
    void AppendGameRecord(const QStringList& shownFigures, const std::array<qint32, 10>& histogram);

private:
    platform::Clock& clock_;
};

extern TFBrowserAnalize* FBrowserAnalize;
