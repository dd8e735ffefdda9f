// The sound module on Qt Multimedia. Only this library links it; the program loads it
// when the first sound plays.

#include <QAudioDevice>
#include <QMediaDevices>
#include <QObject>
#include <QSoundEffect>
#include <QUrl>
#include <memory>
#include <type_traits>

#include "qtview/SoundModule.h"

namespace {

class QtSoundPlayer : public qtview::SoundPlayer {
public:
    QtSoundPlayer(void (*onError)(void*), void* context) : onError_(onError), context_(context) {}

    void play(const char* path) override {
        // No audio device: silence.
        if (QMediaDevices::audioOutputs().isEmpty()) return;
        if (!effect_) {
            effect_ = std::make_unique<QSoundEffect>();
            QObject::connect(effect_.get(), &QSoundEffect::statusChanged, effect_.get(), [this] {
                if (effect_->status() == QSoundEffect::Error && onError_ != nullptr) onError_(context_);
            });
        }
        const QUrl url = QUrl::fromLocalFile(QString::fromUtf8(path));
        effect_->stop();
        if (effect_->source() != url) effect_->setSource(url);
        effect_->play();
    }

private:
    void (*onError_)(void*);
    void* context_;
    std::unique_ptr<QSoundEffect> effect_;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) qtview::SoundPlayer* korvane_sound_create(void (*onError)(void*),
                                                                                             void* context) {
    return new QtSoundPlayer(onError, context);
}

// The entry point has the type the host expects.
static_assert(std::is_same_v<decltype(&korvane_sound_create), qtview::SoundModuleCreate>);
