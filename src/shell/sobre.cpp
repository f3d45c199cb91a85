#include "shell/sobre.h"

#include "buildsettings.h"
#include "shell/module1.h"
#include "shell/navigation.h"
#include "ui/clickablelabel.h"
#include "ui/look.h"
#include "ui/twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

sobre::sobre(Module1& module) : QWidget(nullptr, Qt::Window), m(module)
{
    setObjectName(QStringLiteral("sobre"));
    setAttribute(Qt::WA_DeleteOnClose);
    // A title bar without any box: the splash cannot be closed by the learner. Its size is fixed, and so
    // is its border on Windows.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral(u"  About Lumbó!"));
    setBackground(this, QColor(0xC0, 0xC0, 0xC0));

    SSPanel1 = new QLabel(this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    setRaisedPanel(SSPanel1);
    place(SSPanel1, 120, 120, 5175, 3135);

    SSPanel2 = makeLabel(SSPanel1, QStringLiteral("SSPanel2"), QStringLiteral(u"L U M B Ó !"),
                         uiFont(QStringLiteral("Times New Roman"), 18, true), Qt::AlignCenter);
    setRaisedPanel(SSPanel2);
    place(SSPanel2, 1200, 480, 2655, 495);

    Label5 = makeLabel(SSPanel1, QStringLiteral("Label5"),
                       QStringLiteral("(Magyar mint idegen nyelv     Hungarian as a foreign language)"),
                       uiFont(QStringLiteral("Times New Roman"), 12), Qt::AlignHCenter | Qt::AlignTop);
    Label5->setWordWrap(true);
    setForeground(Label5, Qt::black);
    place(Label5, 1080, 960, 3135, 615);

    Label1 = makeLabel(SSPanel1, QStringLiteral("Label1"), QStringLiteral(u"On the basis of the book: Szóforgó  "),
                       uiFont(QStringLiteral("Times New Roman"), 9, false, true));
    place(Label1, 360, 1680, 3975, 255);

    Label4 = makeLabel(SSPanel1, QStringLiteral("Label4"),
                       QString::fromUtf8(LUMBO_HOLDER_TEXT) + u'\n' + QString::fromUtf8(LUMBO_PLACE_YEAR_TEXT),
                       uiFont(QStringLiteral("Times New Roman"), 9));
    Label4->setWordWrap(true);
    setForeground(Label4, Qt::black);
    place(Label4, 360, 2040, 1455, 615);

    const std::array<const char*, 3> pictures{"frame1", "frame2", "frame3"};
    for (int i = 0; i < 3; ++i) {
        frames[i] = new QLabel(this);
        frames[i]->setObjectName(QStringLiteral("Image%1").arg(i + 3));
        frames[i]->setPixmap(picture(pictures[i]));
        frames[i]->setScaledContents(true);
        place(frames[i], 240 + 720 * i, 3000, 615, 495);
        frames[i]->hide();
    }

    Image1 = new QLabel(SSPanel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    place(Image1, 4560, 120, 495, 495);
    Image1->setAccessibleName(QStringLiteral(u"Lumbó"));
    Image1->setAccessibleDescription(QStringLiteral("An open book, animated"));

    Label6 = makeLabel(SSPanel1, QStringLiteral("Label6"), QStringLiteral("For more information click here:"),
                       uiFont(QStringLiteral("Times New Roman"), 9.75, false, true));
    setForeground(Label6, Qt::black);
    place(Label6, 1920, 2760, 2775, 255);

    Image2 = new ClickableLabel(SSPanel1);
    Image2->setScaledContents(true);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(picture("info"));
    Image2->setToolTip(QStringLiteral(u"About Lumbó!"));
    Image2->setAccessibleName(QStringLiteral(u"About Lumbó!"));
    Image2->setAccessibleDescription(QStringLiteral("Shows the About message"));
    place(Image2, 4680, 2640, 360, 360);
    connect(Image2, &ClickableLabel::clicked, this,
            [this] { m.inform(this, aboutText(), QStringLiteral(u"About Lumbó!")); });

    Command1 = makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command1->setFont(uiFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    setBackground(Command1, QColor(0xC0, 0xC0, 0xC0));
    // "&OK" fits its place; not measuring it keeps its font from loading before the splash is up.
    Command1->setGeometry(twipsRect(360, 2760, 855, 375));
    Command1->hide();
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    Command1->setAccessibleDescription(QStringLiteral("Closes the About window"));
    // Reading order: OK on the left first, then the picture on the right.
    setTabOrder(Command1, Image2);

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(800);
    Timer1.setSingleShot(true);
    connect(&Timer1, &Ticker::timeout, this, [this] { m.navigation().open(QStringLiteral("alap"), this); });
    Timer2.setObjectName(QStringLiteral("Timer2"));
    Timer2.setInterval(700);
    connect(&Timer2, &Ticker::timeout, this, &sobre::animate);

    setContentSize(this, 5445, 3405);
}

void sobre::load()
{
    Module1::center(this);
    Module1::setTopMost(this, true);
    frame = 0;
    Image1->setPixmap(frames[0]->pixmap());
    show();
    splash = m.seen == 0;
    if (splash) {
        // The hourglass comes with the first paint: reading the pointer from the cursor theme takes a
        // third of the time from show() to the splash's first pixels.
        waitPointerPending = true;
        Command1->hide();
        Timer1.start();
    } else {
        setCursor(Qt::ArrowCursor);
        Command1->show();
        Timer1.stop();
    }
    Timer2.start();
}

bool sobre::event(QEvent* event)
{
    if (event->type() == QEvent::Paint && waitPointerPending) {
        waitPointerPending = false;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (splash)
                    setCursor(Qt::WaitCursor);
            },
            Qt::QueuedConnection);
    }
    return QWidget::event(event);
}

void sobre::aboutRequest()
{
    show();
    raise();
    activateWindow();
    Timer1.stop();
    splash = false;
    waitPointerPending = false;
    setCursor(Qt::ArrowCursor);
    Command1->setEnabled(true);
    Command1->show();
    // Like the default button of a dialog: Enter closes the window at once.
    Command1->setFocus(Qt::OtherFocusReason);
}

QString sobre::aboutText() const
{
    const QString origin = QStringLiteral(
        u"     This program is the first trial version of one component of a larger multimedia package for "
        u"learners of Hungarian, now under development. It is based on the textbook Szóforgó, a textbook of "
        u"Hungarian for foreigners.");
    const QString website = QStringLiteral("     More about the package and its other components: ")
                            + QString::fromUtf8(LUMBO_WEBSITE_TEXT);
    const QString contact = QStringLiteral(
        "     If you have remarks or suggestions, or if you simply use the program, we should be glad to hear "
        "from you. Please contact the author:  ");
    const QString contactLine = QString(49, u' ') + QString::fromUtf8(LUMBO_CONTACT_TEXT);
    return m.paragraphs({origin, website, contact}) + m.crlf + contactLine;
}

void sobre::closeEvent(QCloseEvent* event)
{
    // The splash has no close box, but a window manager may draw one anyway: during the splash only the
    // program's own unload closes the window, so that the menu always follows.
    if (splash && !m.navigation().isUnloading(this)) {
        event->ignore();
        return;
    }
    Timer1.stop();
    Timer2.stop();
    m.seen = 1;
    QWidget::closeEvent(event);
}

void sobre::animate()
{
    // Image3 -> Image4 -> Image5 -> Image3, one step a tick.
    frame = (frame + 1) % 3;
    Image1->setPixmap(frames[frame]->pixmap());
}
