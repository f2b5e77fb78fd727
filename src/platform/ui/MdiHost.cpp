/*
 * Keeps one process-wide pointer to the host whose MDI area child windows use. SimpleMdiHost
 * registers itself when built and clears the pointer when destroyed, but only if it is still the
 * registered one. The free functions keep subwindows inside the area's viewport and close them in
 * list order, stopping at the first refusal.
 */
#include "platform/ui/MdiHost.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <algorithm>

namespace platform::ui {

namespace {
MdiHost* currentHost = nullptr;
}

void setMdiHost(MdiHost* host) { currentHost = host; }
MdiHost* mdiHost() { return currentHost; }

void resizeWithin(QMdiSubWindow* sub, QSize wanted, QSize room) {
    // The least layout size wins over the room. For example, wanted 800x600, room 500x700 and
    // least size 300x200 give 500x600, while a room of 200x700 gives 300x600.
    sub->resize(wanted.boundedTo(room).expandedTo(sub->minimumSizeHint()));
}

void cascadeWithinArea(QMdiArea* area) {
    // The area's own cascade gives each window the size it asks for, however far down it stands.
    area->cascadeSubWindows();
    const QRect room = area->viewport()->rect();
    for (QMdiSubWindow* sub : area->subWindowList()) {
        // The area itself places minimized and maximized windows, so only visible, normal windows
        // are refitted.
        if (!sub->isVisible() || sub->isMinimized() || sub->isMaximized()) continue;
        // The room runs from the window's top-left corner to the viewport's far edges. QRect's
        // right() is inclusive, so a 1000-wide viewport has right() 999, and a window at x=300
        // gets 700.
        resizeWithin(sub, sub->size(), QSize(room.right() + 1 - sub->x(), room.bottom() + 1 - sub->y()));
        // Pulls back a window whose least size still overhangs. The outer max keeps its top-left
        // at 0 or beyond, even when it is wider than the viewport.
        sub->move(std::max(0, std::min(sub->x(), room.right() + 1 - sub->width())),
                  std::max(0, std::min(sub->y(), room.bottom() + 1 - sub->height())));
    }
}

bool closeSubWindows(QMdiArea* area) {
    for (QMdiSubWindow* sub : area->subWindowList())
        if (!sub->close()) return false;
    return true;
}

SimpleMdiHost::SimpleMdiHost(QWidget* parent) : QMainWindow(parent), area_(new QMdiArea(this)) {
    setWindowTitle(QStringLiteral("Redazor Tarvel"));
    setCentralWidget(area_);
    setMdiHost(this);
}

SimpleMdiHost::~SimpleMdiHost() {
    // A host registered after this one stays registered.
    if (mdiHost() == this) setMdiHost(nullptr);
}

}  // namespace platform::ui
