#pragma once
#include <functional>
#include <memory>

#include "common/GameTestAccess.h"
#include "fish/FishSample.h"
#include "fish/FishSpecies.h"
#include "support/BenchEnvironment.h"
#include "support/BenchViewHost.h"
#include "view/AquariumView.h"
#include "common/ViewTestAccess.h"

using namespace pelagora::fish;
using namespace pelagora::view;

// The running aquarium as its window drives it: created, sized, at a level,
// warmed up, then one OnTimer per frame. The score and the lives are held, so
// that the level never moves on and the game never ends while it is measured.
class CFrameRig {
public:
    // everySlot: slots no fish class is registered for get sample fish, so the
    // level shows the population it will have once every species is drawn.
    CFrameRig(int width, int height, std::function<bool()> createContext, int level, bool everySlot)
        : m_host(width, height, std::move(createContext)), m_view(std::make_unique<CAquariumView>())
    {
        if (everySlot) {
            ViewTestAccess::Game(*m_view).SetFishFactory([](int kind) -> std::unique_ptr<CFishBase> {
                if (const FishSpeciesEntry* e = FindFishSpecies(kind)) return e->create();
                return std::make_unique<CFishSample>();
            });
        }
        if (!m_view->OnCreate(&m_host)) return;
        m_view->OnSize(width, height);
        if (level != 0) m_view->SetupLevel(level);
        m_ok = true;
    }
    ~CFrameRig()
    {
        if (m_view) m_view->OnDestroy();
    }
    CFrameRig(const CFrameRig&) = delete;
    CFrameRig& operator=(const CFrameRig&) = delete;

    bool Ok() const { return m_ok; }
    void Frame()
    {
        GameTestAccess::SetScore(ViewTestAccess::Game(*m_view), 0);
        GameTestAccess::SetLives(ViewTestAccess::Game(*m_view), 3);
        m_view->OnTimer(1);
    }
    // Fish the pass draws (the player's fish included).
    int FishDrawn() const
    {
        int n = ViewTestAccess::Game(*m_view).Snapshot().playerHidden ? 0 : 1;
        for (int slot = 0; slot < kSpeciesSlots; ++slot)
            for (int i = 0; i < ViewTestAccess::Game(*m_view).FishInKind(slot); ++i)
                if (!ViewTestAccess::Game(*m_view).FishAt(slot, i)->m_bHidden) ++n;
        return n;
    }
    CAquariumView& View() { return *m_view; }

private:
    CBenchEnvironment m_env;
    CBenchViewHost m_host;
    std::unique_ptr<CAquariumView> m_view;
    bool m_ok = false;
};
