// Shared set-up of the model tests: the input panel's starting values, and a
// fixture that gives every test a fresh settings home in a chosen language.
#pragma once

#include "model/VivData.h"
#include "shell/Translate.h"
#include "store/DataBase.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <memory>

// W 796, H 480, D 560, U 100, L 100, S 0, B 100, T 11, NORMAL, no frame,
// OSB, trusses 45 x 45, all prices 0.
inline void SetStartingValues(VivData& viv)
{
    viv.m_width = 796;
    viv.m_height = 480;
    viv.m_depth = 560;
    viv.m_upper_baffle = 100;
    viv.m_lower_baffle = 100;
    viv.m_slant = 0;
    viv.m_side_baffle = 100;
    viv.m_thickness = 11;
    viv.m_type = NORMAL;
    viv.m_truss = false;
    viv.m_surface = OSB;
    viv.m_trussw = 45;
    viv.m_trussh = 45;
    viv.m_material_price = 0;
    viv.m_glass_price = 0;
    viv.m_glass_list_price = 0;
    viv.m_trussprice = 0;
}

// A fresh settings file with `Language()` stored and loaded into the text
// table; the model starts from the starting values. The text table is put
// back to the run's own settings afterwards.
class StartingModelTest : public testing::Test {
protected:
    virtual language_t Language() const { return EN; }

    void SetUp() override
    {
        m_home = std::make_unique<TempHome>();
        dbInit();
        ASSERT_TRUE(dbSetLanguage(Language()));
        Translate::UpdateLanguage();
        m_viv = std::make_unique<VivData>(nullptr);
        SetStartingValues(*m_viv);
    }

    void TearDown() override
    {
        m_viv.reset();
        m_home.reset();
        Translate::UpdateLanguage();
    }

    VivData& viv() { return *m_viv; }

private:
    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<VivData> m_viv;
};
