/*
 * Brings the control headers together in one source and builds a small form from some of them, so
 * that a clash between headers or a missing definition breaks the build.
 */
#include "ui/checkbox.h"
#include "ui/commandbutton.h"
#include "ui/controlarray.h"
#include "ui/form.h"
#include "ui/frame.h"
#include "ui/label.h"
#include "ui/line.h"
#include "ui/menuentry.h"
#include "ui/optionbutton.h"
#include "ui/picturebox.h"
#include "ui/scripted/scriptedplatform.h"
#include "ui/textbox.h"

#include <gtest/gtest.h>

TEST(Compile, Everything) {
    ui::ScriptedPlatform platform;
    ui::Form form("frm");
    ui::Frame frame(form, "fra");
    ui::ControlArray<ui::Label> cells(form, "lblEl");
    cells.load(2);
    form.show();
    EXPECT_TRUE(cells.exists(2));
}
