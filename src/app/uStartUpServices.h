#pragma once
// What the start-up needs from the rest of the program, as small interfaces:
// the windows, the terms of use, the championship selection, the data
// modules, the process restart. Each has a neutral implementation; the
// windows layer and later modules install the real ones, tests install fakes.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TFormMain;

// Title, visual style, main window and message loop.
class IStartUpShell {
public:
    virtual ~IStartUpShell() = default;
    virtual void setApplicationTitle(const QString &title) = 0;
    virtual void applyVisualStyle() = 0;
    virtual void createMainWindow() = 0;
    // Runs the message loop; returns at once when there is no main window.
    virtual int runMessageLoop() = 0;
};

// The terms-of-use check of the program version: true when they are accepted.
class ITermsOfUseCheck {
public:
    virtual ~ITermsOfUseCheck() = default;
    virtual bool checkCgu(const QString &version) = 0;
};

// Makes a championship of a structure the current one.
class IChampionnatSelection {
public:
    virtual ~IChampionnatSelection() = default;
    virtual void setSelectedChampionnat(const QString &structureNumec, int championnatId) = 0;
};

// The report and web-service data modules and the shared wait box, created
// once at start-up; and the points-table manager's start-up exchange.
class IDataModules {
public:
    virtual ~IDataModules() = default;
    virtual void createDataModules() = 0;
    virtual void cotationsStartUpExchange() = 0;
};

// Starts the program again at exit.
class IProcessLauncher {
public:
    virtual ~IProcessLauncher() = default;
    virtual bool startDetached(const QString &program, const QStringList &arguments) = 0;
};

// ---- Neutral implementations

// Keeps the title; style, window and loop do nothing.
class TNeutralShell : public IStartUpShell {
public:
    QString title;
    bool mainWindowCreated = false;
    void setApplicationTitle(const QString &t) override { title = t; }
    void applyVisualStyle() override {}
    void createMainWindow() override { mainWindowCreated = true; }
    int runMessageLoop() override { return 0; }
};

// Until the terms window exists: the terms count as accepted.
class TNeutralTermsOfUseCheck : public ITermsOfUseCheck {
public:
    bool checkCgu(const QString &) override { return true; }
};

// The terms window of the program version.
class TAppTermsOfUseCheck : public ITermsOfUseCheck {
public:
    bool checkCgu(const QString &version) override;
};

// Until the championship model exists: nothing is selected.
class TNeutralChampionnatSelection : public IChampionnatSelection {
public:
    void setSelectedChampionnat(const QString &, int) override {}
};

// The current championship of the model.
class TAppChampionnatSelection : public IChampionnatSelection {
public:
    void setSelectedChampionnat(const QString &structureNumec, int championnatId) override;
};

// The data modules have no content yet; the online exchange of points tables is off.
class TNeutralDataModules : public IDataModules {
public:
    void createDataModules() override {}
    void cotationsStartUpExchange() override {}
};

// The program's modules: the shared wait box, the "Debug Log" window and the
// memo viewer of the feedback lines, freed with the object; the report
// templates shipped with the program and Qt's French texts are installed
// first. The report and web-service modules have no content yet. The
// points-table exchange is the store's own (it does nothing while the
// online exchange is switched off).
class TAppDataModules : public IDataModules {
public:
    ~TAppDataModules() override;
    void createDataModules() override;
    void cotationsStartUpExchange() override;
};

class TQtProcessLauncher : public IProcessLauncher {
public:
    bool startDetached(const QString &program, const QStringList &arguments) override;
};

// The Qt application: title on the application, the main window, the Qt event loop, which ends
// when the main window closes.
class TQtStartUpShell : public IStartUpShell {
public:
    TQtStartUpShell();
    ~TQtStartUpShell() override;
    void setApplicationTitle(const QString &title) override;
    void applyVisualStyle() override;
    void createMainWindow() override;
    int runMessageLoop() override;
    TFormMain *mainWindow() const { return FMainWindow.get(); }

private:
    QString FTitle;
    std::unique_ptr<TFormMain> FMainWindow;
};
