/*
 * Defines two test windows on ui::Form. Probe's design() lays out a bar, a reversed bar, a scaled
 * picture box holding a shape, a line control array, two idle timers and a hidden menu. Its
 * handlers append to log, so tests can read back which events ran and in what order. Other is a
 * bare second window.
 */
#pragma once
// Small windows for exercising the window model.

#include <string>
#include <vector>

#include "testing/TestHost.h"
#include "ui/App.h"
#include "ui/Form.h"

namespace fixtures {

// One window with a bar, a reversed bar, a scaled picture box, a control array, two
// timers and a menu; its handlers record what ran.
class Probe : public ui::Form {
public:
    explicit Probe(ui::App& app) : ui::Form(app, "Probe") {}

    std::vector<std::string> log;
    int keptField = 0;  // survives unloading
    // Copied into Form_QueryUnload's cancel flag; a nonzero value makes unload refuse and leaves
    // the window loaded.
    int cancelUnload = 0;

    ui::Ref Bar{this, "Bar"};
    ui::Ref Reversed{this, "Reversed"};
    ui::Ref Plot{this, "Plot"};
    ui::Ref Dot{this, "Dot"};
    ui::ArrayRef Marks{this, "Marks"};
    ui::Ref TimerA{this, "TimerA"};
    ui::Ref TimerB{this, "TimerB"};
    ui::Ref mnuTop{this, "mnuTop"};

protected:
    void design() override {
        setCaption("Probe");
        setClientSizeTw(6000, 4500);
        auto& bar = add(ui::Kind::HScrollBar, "Bar");
        bar.setRange(1, 15);
        bar.setValue(15);
        auto& rev = add(ui::Kind::VScrollBar, "Reversed");
        // Min 750 lies above Max 250, so steps towards Min make the value grow; setChanges gives
        // arrow steps of 10 and pages of 50.
        rev.setRange(750, 250);
        rev.setValue(250);
        rev.setChanges(10, 50);
        auto& plot = add(ui::Kind::PictureBox, "Plot");
        plot.setBorderStyle(ui::BorderStyle::Transparent);
        plot.setGeometryTw(100, 100, 2595, 2655);
        // 2595 twips are shown as 1300 units, so a left of 650 units lands at 650 × 2595 / 1300 =
        // 1297.5 twips.
        plot.setScaleWidth(1300);
        plot.setScaleHeight(1330);
        add(ui::Kind::Shape, "Dot", plot).setGeometryTw(0, 0, 100, 100);
        // Index 0 is the design element that copies of Marks are cloned from.
        auto& mark = add(ui::Kind::Line, "Marks", *this, 0);
        mark.setLineTw(10, 20, 30, 40);
        mark.setBorderWidth(2);
        auto& a = add(ui::Kind::Timer, "TimerA");
        a.setEnabled(false);
        auto& b = add(ui::Kind::Timer, "TimerB");
        b.setEnabled(false);
        auto& top = add(ui::Kind::Menu, "mnuTop");
        top.setVisible(false);
        add(ui::Kind::Menu, "mnuOne", top).setCaption("One");
        add(ui::Kind::Menu, "mnuSep", top).setCaption("-");
    }
    void wire() override {
        // Reads the value when the handler runs, so the log holds the value that was just written.
        Bar->onChange = [this] { log.push_back("Bar_Change " + std::to_string(Bar->value())); };
        Reversed->onChange = [this] { log.push_back("Reversed_Change " + std::to_string(Reversed->value())); };
        control("mnuOne").onClick = [this] { log.push_back("mnuOne_Click"); };
    }
    void Form_Load() override { log.push_back("Form_Load"); }
    void Form_QueryUnload(int& cancel, ui::UnloadMode) override {
        log.push_back("Form_QueryUnload");
        cancel = cancelUnload;
    }
};

// A second window, to see single instances and the order of unloading.
class Other : public ui::Form {
public:
    explicit Other(ui::App& app) : ui::Form(app, "Other") {}
    // Null unless a test sets it; once set, unloading Other is logged there.
    std::vector<std::string>* log = nullptr;

protected:
    void design() override { setClientSizeTw(3000, 2000); }
    void Form_QueryUnload(int&, ui::UnloadMode) override {
        if (log) log->push_back("Other unloads");
    }
};

}  // namespace fixtures
