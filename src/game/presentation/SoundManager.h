/*
 * Declares the scene's sound operations over a set of audio source references. Each operation
 * takes no argument and returns nothing, which lets Awake keep them in one table of member
 * pointers and bind each to a message. Private helpers carry out the starting, stopping and
 * muting.
 */
#pragma once

#include "engine/Audio.h"
#include "engine/Behaviour.h"

namespace game {

// The scene's sound board: one audio source per sound, one operation per request. It decides
// nothing about when a sound plays; its callers do.
class SoundManager : public engine::Behaviour {
 public:
  // A reference may stay empty: its operation is then recorded but silent.
  engine::Ref<engine::AudioSource> destroyNoise;
  engine::Ref<engine::AudioSource> attHero;
  engine::Ref<engine::AudioSource> menuDown;
  engine::Ref<engine::AudioSource> menuSound;
  engine::Ref<engine::AudioSource> svipe;
  engine::Ref<engine::AudioSource> sovpadSword;
  engine::Ref<engine::AudioSource> sovpadShell;
  engine::Ref<engine::AudioSource> sovpadNeon;
  engine::Ref<engine::AudioSource> molot;
  engine::Ref<engine::AudioSource> coin;
  engine::Ref<engine::AudioSource> fightSound;
  engine::Ref<engine::AudioSource> enemyatt;
  engine::Ref<engine::AudioSource> save;
  engine::Ref<engine::AudioSource> male;
  engine::Ref<engine::AudioSource> famale;

  void Awake() override;

  void PlayRandomDrstroyNoise();
  void Coin();
  void Molot();
  void AttHero();
  void MenuDown();
  void MenuSound();
  void MenuSoundOff();
  void FightSound();
  void FightSoundOff();
  void EnemyAtt();
  void SaveSound();
  void Swipe();
  void SowpadShell();
  void SovpadSword();
  void SovpadNeon();
  void Male();
  void Famale();
  // Both mute operations act on all the sources above, playing or not.
  void MuteOnn();
  void MuteOff();

  const char* DumpName() const override { return "SoundManager"; }
  void Fields(engine::FieldVisitor& v) const override;

 private:
  // The caller passes the name to record, since one helper serves many operations.
  void Play(const char* operation, engine::Ref<engine::AudioSource>& source);
  void Stop(const char* operation, engine::Ref<engine::AudioSource>& source);
  void SetMuteAll(const char* operation, bool mute);
};

}  // namespace game
