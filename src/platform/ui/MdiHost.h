#pragma once

#include <QMainWindow>

class QMdiArea;
class QMdiSubWindow;

namespace platform::ui {

// What every child window needs of the main window: its MDI area. The program's main window
// registers itself; tests register a SimpleMdiHost.
class MdiHost {
  public:
    virtual ~MdiHost() = default;
    virtual QMainWindow* mainWindow() = 0;
    virtual QMdiArea* mdiArea() = 0;
};

void setMdiHost(MdiHost* host);
MdiHost* mdiHost();

// Gives `sub` the size `wanted`, but never past `room` (a list or a tab page gives up rows first), down
// to the least its window can be laid out in.
void resizeWithin(QMdiSubWindow* sub, QSize wanted, QSize room);

// Arranges the windows of `area` in cascade, each kept inside the area as a window opened is: no larger
// than the room below and right of its place, and moved back inside where even its least size does
// not fit there.
void cascadeWithinArea(QMdiArea* area);

// Closes the windows of `area` one by one, each through its own close handling, and stops at the first
// that refuses (the windows closed before it stay closed). True when every window closed.
bool closeSubWindows(QMdiArea* area);

// A main window titled "Redazor Tarvel" with an MDI area and nothing else.
class SimpleMdiHost : public QMainWindow, public MdiHost {
    Q_OBJECT
  public:
    explicit SimpleMdiHost(QWidget* parent = nullptr);
    ~SimpleMdiHost() override;
    QMainWindow* mainWindow() override { return this; }
    QMdiArea* mdiArea() override { return area_; }

  private:
    QMdiArea* area_;
};

}  // namespace platform::ui
