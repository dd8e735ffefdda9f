#pragma once
// The About box: the program's name, version and makers.

#include "ui/App.h"
#include "ui/Form.h"

namespace game {

class About : public ui::Form {
public:
    explicit About(ui::App& app) : ui::Form(app, "About") {}

    ui::Ref SSPanel1{this, "SSPanel1"};
    ui::Ref cmdOK{this, "cmdOK"};

    void cmdOK_Click();

protected:
    void design() override;
    void wire() override;
    void Form_Load() override;
};

}  // namespace game
