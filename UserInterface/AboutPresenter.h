#pragma once

#include <QObject>
#include <QString>

// The version texts of the about box and the settings pages (`app.about`).
class AboutPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(bool betaVersion READ betaVersion CONSTANT)
    Q_PROPERTY(int year READ year CONSTANT)

public:
    // `changed` follows once, when control is back in the event loop.
    AboutPresenter();

    // "<application version> (beta)", translated.
    QString version() const;
    bool betaVersion() const { return true; }
    int year() const { return 2025; }

signals:
    void changed();
};
