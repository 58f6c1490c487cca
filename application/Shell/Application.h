#pragma once

#include <QApplication>

#include <memory>

class GlobalInitializer;

// The program's application object: the product's identity, the interface
// language and the last line of defence of event delivery.
class TranslationManager;

class Application : public QApplication
{
    Q_OBJECT

public:
    // Keeps the start-up object; sets the version, the organisation and the
    // application name before anything reads them.
    Application(int& argc, char** argv, std::shared_ptr<GlobalInitializer> initializer);
    // Releases the start-up object first, which runs the first shutdown steps.
    ~Application() override;

    // The interface language named by the settings, and the engine's texts in it;
    // a language that cannot be installed is reported and the source texts stay.
    void initTranslation();

    // Lives as long as the application; the translation editor shares it.
    const std::shared_ptr<TranslationManager>& translationManager() const { return m_translationManager; }

    // An exception escaping an event handler is reported and the loop goes on.
    bool notify(QObject* receiver, QEvent* e) override;

protected:
    // A request of the system to open a file goes to the interface, except in
    // the interface driven by Acrobat; either way it is handled.
    bool event(QEvent* e) override;

private:
    // Declared first, so it goes last.
    std::shared_ptr<TranslationManager> m_translationManager;
    std::shared_ptr<GlobalInitializer> m_initializer;
};
