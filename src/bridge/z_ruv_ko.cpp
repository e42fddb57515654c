/*
 * Frameless top-level window that holds the bridge's pages in one stack and brings one at a time
 * to the front. The pages get a reference to this window and can reach its folder, session, I/O
 * object and public properties through it. A path typed by the operator stays pending in
 * path_keypress until saveTypedPath() stores it. Escape is handled here and passed to the page in
 * front.
 */
#include "bridge/z_ruv_ko.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "bridge/definitions_page.h"
#include "bridge/draw_page.h"
#include "bridge/groups_page.h"
#include "bridge/ko_path.h"
#include "bridge/path_setting.h"
#include "bridge/start_page.h"
#include "bridge/takeover_page.h"
#include "bridge/upload_page.h"
#include "platform/messages.h"
#include "platform/program_flags.h"
#include "platform/screen_fit.h"
#include "platform/screen_registry.h"
#include "platform/storable_text.h"
#include "store/store_error.h"

namespace bridge {

namespace {

constexpr QSize kPreferredSize(1220, 860);

QWidget* emptyPage(const char* name) {
    auto* page = new QWidget;
    page->setObjectName(QLatin1String(name));
    return page;
}

}  // namespace

// The pages receive *this while later page pointers are still null, so page1_->init() runs last,
// when the whole set exists.
z_ruv_ko::z_ruv_ko(const store::WorkFolder& work, BridgeIo io, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      work_(work),
      session_(work),
      io_(std::move(io)) {
    setObjectName(QLatin1String(kFormName));
    setWindowTitle(QStringLiteral("KO <--> RUV Zwischenprogramm"));
    platform::screens().add(this);
    auto* root = new QVBoxLayout(this);
    pages_ = new QStackedWidget(this);
    pages_->setObjectName(QStringLiteral("PFrame1"));
    page1_ = new StartPage(*this);
    page3_ = new TakeoverPage(*this);
    page4_ = new DefinitionsPage(*this);
    page5_ = new GroupsPage(*this);
    page6_ = new DrawPage(*this);
    page7_ = new UploadPage(*this);
    pages_->addWidget(page1_);
    // Page 2 carries no function.
    pages_->addWidget(emptyPage("Page2"));
    pages_->addWidget(page3_);
    pages_->addWidget(page4_);
    pages_->addWidget(page5_);
    pages_->addWidget(page6_);
    pages_->addWidget(page7_);
    root->addWidget(pages_);
    pages_->setCurrentWidget(page1_);
    page1_->init();
}

// An exception leaving a destructor would end the program, so failures of closeAll() stop here.
z_ruv_ko::~z_ruv_ko() {
    try {
        session_.closeAll();
    } catch (...) {
        // Every step saves what it changed; nothing is left to write here.
    }
}

// The window deletes itself when closed, so the returned pointer is valid only until then.
z_ruv_ko* z_ruv_ko::open(const store::WorkFolder& work, QWidget* parent) {
    auto* window = new z_ruv_ko(work, BridgeIo::system(), parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    platform::fitOnScreen(window, kPreferredSize);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

QString z_ruv_ko::pathInUse() const {
    return bridge::pathInUse(page1_->pathBox()->text());
}

// path_keypress only tells that something was typed; the text stored is pathInUse(). It is cleared
// after storePath() succeeded, so a failed attempt stays pending and is tried again on the next
// call.
bool z_ruv_ko::saveTypedPath() {
    if (path_keypress.isEmpty()) return true;
    if (!platform::storableText({pathInUse()})) return false;
    try {
        storePath(work_, pathInUse());
        path_keypress.clear();
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("FEHLER:"), platform::Icon::Stop);
        return false;
    }
    return true;
}

void z_ruv_ko::endDisciplineChoice() {
    page4_->endChoice();
}

void z_ruv_ko::showPage(QWidget* page) {
    pages_->setCurrentWidget(page);
}

bool z_ruv_ko::event(QEvent* event) {
    // No scanner screen takes the focus while this window is in use.
    if (event->type() == QEvent::WindowActivate) platform::flags().clearScannerOwners();
    return QWidget::event(event);
}

void z_ruv_ko::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The page in front is read once: if a cancel() switches pages, the same key press does not
    // reach the next one as well.
    QWidget* page = pages_->currentWidget();
    if (page == page1_) page1_->cancel();
    if (page == page3_) page3_->cancel();
    if (page == page4_) page4_->cancel();
    if (page == page5_) page5_->cancel();
    if (page == page6_) page6_->cancel();
    if (page == page7_) page7_->leave();
}

}  // namespace bridge
