import QtQuick
import Starstead
import "UIElements"

// The one scene of the game. Its managers are created, and later started, in the order written here.
Item {
    anchors.fill: parent

    Item {
        objectName: "Texts"

        LocalizationLoader {
            m_FontSetupFile: "data/fonts.json"
        }
    }

    Item {
        objectName: "Sound"

        Speakers {
        }
    }

    // Early, because the settings hand it the language and the speech rate; its blocker lies on top of all.
    AccessibilityManager {
        z: 2
    }

    Item {
        objectName: "Foundation"

        Item {
            objectName: "Clock"

            TimeCheatPrevention {
            }
        }
        SaveGame {
        }
        GameManager {
            m_TutorialVersions: ["data/tutorials/timeline_1.json", "data/tutorials/timeline_2.json"]
        }
        Database {
        }
        GameSettings {
        }
    }

    Item {
        objectName: "Modifiers"

        BoostManagement {
        }
        ModifierEffectManager {
        }
    }

    Interface {
        objectName: "Interface"
    }

    Item {
        objectName: "Online"

        Item {
            OnlineServices {
            }
        }

        AdConsentController {
        }

        AdSystem {
        }

        GameAnalytics {
        }
    }

    Item {
        objectName: "Progression"

        ResearchManager {
        }
    }

    Item {
        objectName: "Space"

        ColonyShipManager {
        }
    }
}
