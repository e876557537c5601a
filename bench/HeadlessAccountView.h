/*
 * Holds in public fields what the account commands read and write. A driver sets the input, such
 * as selected or editNewName, runs a command, then reads the outcome from status, names or log.
 */
#pragma once

#include <QString>
#include <QStringList>

#include "accounts/AccountCommands.h"

// The controls of the account manager as plain values, so the account commands run without
// any window: the crash test's child and the fuzz targets drive them this way.
class HeadlessAccountView : public accounts::AccountView {
public:
    QString currentName() const override { return current; }
    void setCurrentName(const QString& name) override { current = name; }
    void setShadowName(const QString& name) override { shadow = name; }
    void setStatus(const QString& word) override { status = word; }
    void appendLog(const QString& line) override { log.append(line); }
    QStringList accountNames() const override { return names; }
    void setAccountNames(const QStringList& list) override { names = list; }
    void appendAccountName(const QString& name) override { names.append(name); }
    // A row outside the list is ignored: with three names only 0 to 2 remove anything, and the
    // initial selection of -1 does nothing.
    void removeAccountName(int row) override {
        if (row >= 0 && row < names.size()) names.removeAt(row);
    }
    int selectedAccount() const override { return selected; }
    QString newName() const override { return editNewName; }
    void setNewName(const QString& name) override { editNewName = name; }
    void setNewAccountLines(const QStringList& lines) override { newAccountLines = lines; }
    // Only the number of records is kept, so charts filled from an empty list look the same as
    // cleared ones.
    void fillCharts(const accounts::RecordList& records) override {
        chartedRecords = static_cast<qsizetype>(records.size());
    }
    void clearCharts() override { chartedRecords = 0; }

    QString current;
    QString shadow;
    QString status;
    QStringList log;
    QStringList names;
    // Not adjusted when a row is removed, so it may then point at the following name; set it
    // before each delete.
    int selected = -1;
    QString editNewName;
    QStringList newAccountLines;
    qsizetype chartedRecords = 0;
};
