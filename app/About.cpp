// The About box.
#include "app/About.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/Fonts.h"
#include "widgets/Icons.h"
#include "widgets/Zoom.h"

namespace {

// A window manager writes a title in a font of its own, commonly bold and larger than a window's
// text, and keeps room beside it for the window's icon and close box; this much of it, in heights
// of the title's text, on either side.
constexpr double TitleFontScale = 1.25;
constexpr int TitleBarSideRoom = 4;

// The width a title bar needs to show title whole.
int TitleBarWidth(const QString& title) {
  QFont font = QApplication::font();
  font.setBold(true);
  if (font.pixelSize() > 0) {
    font.setPixelSize(static_cast<int>(font.pixelSize() * TitleFontScale));
  } else {
    font.setPointSizeF(font.pointSizeF() * TitleFontScale);
  }
  const QFontMetrics metrics(font);
  return metrics.horizontalAdvance(title) + 2 * TitleBarSideRoom * metrics.height();
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("   Om programmet"));

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel1->setLineWidth(2);

  ProgramIcon = new QLabel(Panel1);
  ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
  // The icon grows with the text beside it.
  const auto showIcon = [this] {
    const int side = Zoom::Shared().Pixels(33);
    ProgramIcon->setPixmap(DiePixmap(Zoom::Shared().Pixels(32))
                               .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  };
  showIcon();
  OnLevelChange(ProgramIcon, showIcon);

  ProductName = new QLabel(QStringLiteral("Zerbo"), Panel1);
  ProductName->setObjectName(QStringLiteral("ProductName"));
  ProductName->setFont(SansSerif(24, true));

  Version = new QLabel(QString::fromLatin1(VersionText), Panel1);
  Version->setObjectName(QStringLiteral("Version"));
  Version->setFont(SansSerif(11, true));
  FollowZoom(ProductName);
  FollowZoom(Version);
  AddZoomKeys(this);

  auto* names = new QVBoxLayout;
  names->addWidget(ProductName);
  names->addWidget(Version);
  auto* panelLayout = new QHBoxLayout(Panel1);
  panelLayout->setContentsMargins(16, 16, 24, 16);
  panelLayout->setSpacing(16);
  panelLayout->addWidget(ProgramIcon, 0, Qt::AlignTop);
  panelLayout->addLayout(names);

  BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setDefault(true);
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Panel1);
  layout->addWidget(BitBtn1, 0, Qt::AlignHCenter);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Wide enough that the window manager shows the whole title, not "Om p...ammet".
  const QMargins margins = layout->contentsMargins();
  Panel1->setMinimumWidth(TitleBarWidth(windowTitle()) - margins.left() - margins.right());
}
