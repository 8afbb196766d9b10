// Shared set-up of the model tests: the input panel's starting values, and a
// fixture that gives every test a fresh settings home in a chosen language.
#pragma once

#include "core/model/VivData.h"
#include "core/text/Translate.h"
#include "core/store/DataBase.h"
#include "support/StartingValues.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <memory>

// A fresh settings file with `Language()` and `Currency()` stored and in
// use; the model starts from the starting values. The text table and the
// currency are put back to the run's own settings afterwards.
class StartingModelTest : public testing::Test {
protected:
    virtual language_t Language() const { return EN; }
    virtual kvistborg::Currency Currency() const { return kvistborg::Currency::EUR; }

    void SetUp() override
    {
        m_home = std::make_unique<TempHome>();
        dbInit();
        ASSERT_TRUE(dbSetLanguage(Language()));
        Translate::SetLanguage(dbGetLanguage());
        ASSERT_TRUE(dbSetCurrency(Currency()));
        kvistborg::SetCurrentCurrency(dbGetCurrency());
        m_viv = std::make_unique<VivData>();
        SetStartingValues(*m_viv);
    }

    void TearDown() override
    {
        m_viv.reset();
        m_home.reset();
        Translate::SetLanguage(dbGetLanguage());
        kvistborg::SetCurrentCurrency(dbGetCurrency());
    }

    VivData& viv() { return *m_viv; }

private:
    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<VivData> m_viv;
};
