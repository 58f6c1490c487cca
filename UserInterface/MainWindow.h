#pragma once

#include <QList>
#include <QMainWindow>
#include <QQmlError>

#include <memory>

class MainMenu;
class QmlWidget;

// The one window of the interface modes: the root QML view with `app`
// published to it, under the main menu's bar. It remembers its geometry
// between runs, stays open while a long operation runs, and reports what the
// QML engine warns about.
class MainWindow : public QMainWindow
{
    Q_OBJECT
    Q_PROPERTY(MainMenu* menu READ menu CONSTANT)

public:
    // An empty window; initialize() builds it.
    MainWindow();
    // Keeps the geometry for the next run.
    ~MainWindow() override;

    // The menu and the QML content, once; later calls do nothing.
    void initialize();

    // Null before initialize().
    MainMenu* menu() const { return m_mainMenu.get(); }
    QmlWidget* qmlWidget() const { return m_qmlWidget; }

public slots:
    void onEngineWarning(const QList<QQmlError>& warnings);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QmlWidget* m_qmlWidget = nullptr;
    std::shared_ptr<MainMenu> m_mainMenu;
};
