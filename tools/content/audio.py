"""Turns the scores and sound recipes under content/audio/ into Ogg Vorbis. docs/audio.md describes the formats."""

import math
import random
import re
import subprocess
import tempfile
from array import array
from dataclasses import dataclass, field
from fractions import Fraction
from functools import partial
from operator import mul
from pathlib import Path

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 44100
PEAK_DB = -1.5  # leaves room for the encoder's overshoot
MUSIC_LOUDNESS_LUFS = -19.5
LEVEL_SHORTFALL_DB = 2  # how far a sound may stay below its level rather than clip
TAIL_SECONDS = 2  # how long the synthesiser plays on after a score
HALL = {"reverb.room-size": 0.75, "reverb.damp": 0.4, "reverb.width": 0.9, "reverb.level": 0.7}
PHRASE_HEADER = "X:1\nM:none\nL:1/16\nQ:1/4=300\nK:C\n%%MIDI beat 100 100 100 1\n%%MIDI chordattack 0\n"
FLOATS = ["-t", "f32", "-r", RATE]
MONO = [*FLOATS, "-c", 1]
STEREO = [*FLOATS, "-c", 2]


def jobs(content_dir):
    """Yields (resource path, source paths, convert) for every clip; convert(output_path) writes it."""
    audio = Path(content_dir) / "audio"
    for score in sorted(audio.glob("bgm/*.abc")):
        yield f"Audio/BGM/{score.stem}.ogg", [score], partial(convert_music, score)
    for folder, kind in (("se", "SE"), ("voice", "VOICE")):
        for source in sorted(audio.glob(f"{folder}/*.txt")):
            for recipe in read_recipes(source):
                yield f"Audio/{kind}/{recipe.name}.ogg", [source], partial(convert_recipe, recipe)


# The tools


def run(*command):
    done = subprocess.run([str(word) for word in command], capture_output=True, text=True)
    if done.returncode != 0:
        raise ValueError(f"{command[0]} failed: {done.stderr.strip() or done.stdout.strip()}")
    return done.stdout + done.stderr


def sox(*arguments):
    """Runs sox in its repeatable mode, so that noise and Ogg serial numbers are the same in every build."""
    return run("sox", "-R", *arguments)


def measure(sound, figure, *effects):
    """One figure of sox's `stats`, such as "Pk lev dB"."""
    return float(re.search(rf"{figure} +(\S+)", sox(*sound, "-n", *effects, "stats"))[1])


def k_weighting(rate):
    """The two filters that weigh a sound as the ear weighs its loudness, as sox `biquad` effects."""
    k, q = math.tan(math.pi * 1681.974450955533 / rate), 0.7071752369554196
    high = 10 ** (3.999843853973347 / 20)
    middle, scale = high**0.4996667741545416, 1 + k / q + k * k
    shelf = [high + middle * k / q + k * k, 2 * (k * k - high), high - middle * k / q + k * k]
    shelf = [value / scale for value in shelf] + [1, 2 * (k * k - 1) / scale, (1 - k / q + k * k) / scale]
    k, q = math.tan(math.pi * 38.13547087602444 / rate), 0.5003270373238773
    scale = 1 + k / q + k * k
    rumble = [1, -2, 1, 1, 2 * (k * k - 1) / scale, (1 - k / q + k * k) / scale]
    return ["biquad", *shelf, "biquad", *rumble]


def tenth_energies(weighted, channels, rate=RATE):
    """The mean square of K-weighted interleaved samples over each tenth of a second, summed over the channels."""
    width = rate // 10 * channels
    return [sum(map(mul, part, part)) * channels / width for part in
            (weighted[at : at + width] for at in range(0, len(weighted), width))]


def moments(tenths):
    """The energies of every 400 ms, one starting each tenth of a second; a shorter sound counts as one moment."""
    tenths = tenths + [0] * (4 - len(tenths))
    return [sum(tenths[at : at + 4]) / 4 for at in range(len(tenths) - 3)]


def lufs(energy):
    return -0.691 + 10 * math.log10(energy) if energy > 0 else -math.inf


def gated(energies, absolute_lufs=-70, relative_lu=-10):
    """The loudness of a whole piece from its moments, leaving out silence and what is far quieter than the rest."""
    loud = [energy for energy in energies if lufs(energy) > absolute_lufs]
    if not loud:
        return -math.inf
    kept = [energy for energy in loud if lufs(energy) > lufs(sum(loud) / len(loud)) + relative_lu]
    return lufs(sum(kept) / len(kept))


def weighted_moments(sound, channels, scratch):
    weighted = Path(scratch) / "weighted"
    sox(*sound, *FLOATS, "-c", channels, weighted, *k_weighting(RATE))
    return moments(tenth_energies(array("f", weighted.read_bytes()), channels))


def loudest_moment(sound, scratch):
    """The loudness of the loudest 400 ms of a mono sound, in LUFS."""
    return lufs(max(weighted_moments(sound, 1, scratch)))


def encode(sound, gain_db, output):
    """Writes the sound louder by gain_db, or by as much of that as does not clip; returns the gain held back."""
    room_db = PEAK_DB - measure(sound, "Pk lev dB")
    sox(*sound, "-t", "ogg", "-C", 3, output, "gain", min(gain_db, room_db))
    return max(0, gain_db - room_db)


def perform(abc, output, settings):
    """Plays an ABC tune through the sound font into raw stereo. Any complaint about the tune is an error."""
    score, midi = output.with_suffix(".abc"), output.with_suffix(".mid")
    score.write_text(abc)
    report = run("abc2midi", score, "-o", midi, "-NGUI")
    if complaints := re.findall(r"^(?:Warning|Error).*", report, re.MULTILINE):
        raise ValueError("; ".join(complaints))
    settings = {"dynamic-sample-loading": 1, "lock-memory": 0, "chorus.active": 0, **settings}
    options = [f"-osynth.{name}={value}" for name, value in settings.items()]
    run("fluidsynth", "-niq", *options, "-r", RATE, "-O", "float", "-T", "raw", "-F", output, SOUND_FONT, midi)


# Music


def loop_seconds(abc):
    """The length of a score, whose voices must all have the same number of bars."""
    if re.search(r"\n\s*\n", abc.strip()):
        raise ValueError("a blank line would end the tune")
    bars, voice = {}, None
    for line in abc.splitlines():
        line = line.partition("%")[0]
        if line.startswith("V:"):
            voice = line[2:].split()[0]
        elif not re.match(r"[A-Za-z]:", line) and "|" in line:
            if re.search(r":\||\|:|Z\d", line):
                raise ValueError("repeats and rests of several bars must be written out")
            bars[voice] = bars.get(voice, 0) + len(re.findall(r"\|+", line))
    if len(set(bars.values())) != 1:
        raise ValueError(f"the voices differ in their number of bars: {bars}")
    meter = re.search(r"^M: *(\d+/\d+)", abc, re.MULTILINE)
    tempo = re.search(r"^Q: *(\d+/\d+)=(\d+)", abc, re.MULTILINE)
    if not meter or not tempo:
        raise ValueError("a score needs a meter like M:4/4 and a tempo like Q:1/4=90")
    return bars[voice] * Fraction(meter[1]) / Fraction(tempo[1]) * 60 / int(tempo[2])


def convert_music(score, output):
    """Renders one pass, and lays what rings on after the last bar over the first so that the loop has no seam."""
    with tempfile.TemporaryDirectory() as scratch:
        take, tail, loop = (Path(scratch) / name for name in ("take", "tail", "loop"))
        abc = score.read_text()
        try:
            length = f"{round(loop_seconds(abc) * RATE)}s"
            perform(abc, take, HALL)
        except ValueError as error:
            raise ValueError(f"{score}: {error}") from None
        sox(*STEREO, take, *STEREO, tail, "trim", length, TAIL_SECONDS, "fade", 0, TAIL_SECONDS, 0.5)
        sox("-m", "-v", 1, *STEREO, take, "-v", 1, *STEREO, tail, *STEREO, loop, "trim", 0, length)
        loudness = gated(weighted_moments([*STEREO, loop], 2, scratch))
        encode([*STEREO, loop], MUSIC_LOUDNESS_LUFS - loudness, output)


# Recipes


@dataclass
class Recipe:
    name: str
    place: str
    settings: dict
    layers: list = field(default_factory=list)


def read_recipes(source):
    """The recipes of a file. Settings above the first recipe hold for all of them."""
    shared = {"level": "-21", "then": "", "pitch": "300", "throat": "1.2", "breath": "0.05", "vibrato": "0.2"}
    recipes = []
    for number, line in enumerate(source.read_text().splitlines(), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        key, _, value = line.partition(" ")
        if heading := re.fullmatch(r"\[([\w-]+)\]", line):
            recipes.append(Recipe(heading[1], f"{source}:{number}", dict(shared)))
        elif key in shared:
            (recipes[-1].settings if recipes else shared)[key] = value.strip()
        elif recipes and (layer := re.fullmatch(r"([\d.]+) +(-?[\d.]+) +(synth|notes|call) +(.+)", line)):
            recipes[-1].layers.append(layer.groups())
        else:
            raise ValueError(f"{source}:{number}: neither a heading, a setting nor a layer")
    return recipes


def render_synth(text, _settings, output):
    """The arguments of sox's `synth`, then any effects; our own `decay` makes it die away like something struck."""
    seconds = float(text.split()[0])
    decay = f"fade t 0.002 {seconds} {seconds - 0.003:.3f} " * 3
    sox("-r", RATE, "-n", *MONO, output, "synth", *text.replace("decay", decay).split())


def render_notes(text, _settings, output):
    """`program notes`: a phrase for one General MIDI instrument, in which a plain note lasts 50 ms."""
    program, notes = text.split(maxsplit=1)
    instrument = "channel 10" if program == "drums" else f"program {program}"
    take = output.with_suffix(".take")
    perform(f"{PHRASE_HEADER}%%MIDI {instrument}\n{notes}\n", take, {"reverb.active": 0})
    sox(*STEREO, take, *MONO, output)


# A letter's three formants in Hz, how much of it is voice and how much breath, and its share of a syllable's time.
PHONEMES = {
    "a": (780, 1250, 2650, 1, 0, 4),
    "e": (500, 1900, 2600, 1, 0, 4),
    "i": (320, 2250, 2950, 1, 0, 4),
    "o": (480, 820, 2600, 1, 0, 4),
    "u": (350, 1050, 2400, 1, 0, 4),
    "y": (290, 2200, 3000, 0.6, 0, 1),
    "w": (320, 680, 2300, 0.6, 0, 1),
    "l": (360, 1400, 2800, 0.5, 0, 0.7),
    "m": (260, 950, 2200, 0.4, 0, 1.5),
    "n": (260, 1500, 2500, 0.4, 0, 1.5),
    "h": (600, 1500, 2600, 0, 0.5, 1),
}
BLOCK = 64  # samples between two moves of the mouth
GLIDE_SECONDS = 0.018


def glottal_slope(phase):
    """The slope of the airflow through the vocal folds, which open slowly and close fast."""
    opening, closing = 0.45, 0.2
    if phase < opening:
        return math.sin(math.pi * phase / opening) * closing / opening
    return -math.sin(math.pi / 2 * (phase - opening) / closing) if phase < opening + closing else 0


def syllable_blocks(letters, seconds, contour):
    """Yields (phoneme, semitones, loudness) for each block of a syllable."""
    shares = [PHONEMES[letter] for letter in letters for _ in range(round(PHONEMES[letter][-1] * 10))]
    count = int(seconds * RATE / BLOCK)
    for block in range(count):
        progress = block / count
        point, between = divmod(progress * (len(contour) - 1), 1)
        start, end = contour[int(point)], contour[min(int(point) + 1, len(contour) - 1)]
        semitones = start + (end - start) * (1 - math.cos(math.pi * between)) / 2
        loudness = min(1, progress * seconds / 0.02, (1 - progress) / 0.35)
        yield shares[int(progress * len(shares))][:-1], semitones, loudness


def sing(blocks, settings):
    """One syllable: a pulse of the vocal folds and some breath, shaped by three resonances of the mouth."""
    pitch, throat, breath, vibrato = (float(settings[key]) for key in ("pitch", "throat", "breath", "vibrato"))
    noise, samples, phase = random.Random(0), [], 0
    mouth, memories = None, [(0, 0)] * 3
    for phoneme, semitones, loudness in blocks:
        mouth = [now + (aim - now) * BLOCK / RATE / GLIDE_SECONDS for now, aim in zip(mouth or phoneme, phoneme)]
        *formants, voiced, breathed = mouth
        hertz = pitch * 2 ** ((semitones + vibrato * math.sin(math.tau * 6.5 * len(samples) / RATE)) / 12)
        block = []
        for _ in range(BLOCK):
            phase = (phase + hertz / RATE) % 1
            block.append(loudness * (voiced * glottal_slope(phase) + (breath + breathed) * noise.uniform(-1, 1)))
        for index, formant in enumerate(formants):
            # A high voice has few harmonics: wider resonances keep it even as they sweep past.
            radius = math.exp(-math.pi * (60 + 40 * index + hertz / 4) / RATE)
            b, c = 2 * radius * math.cos(math.tau * formant * throat / RATE), -radius * radius
            last, before = memories[index]
            for at, sample in enumerate(block):
                last, before = (1 - b - c) * sample + b * last + c * before, last
                block[at] = last
            memories[index] = last, before
        samples += block
    return samples


def render_call(text, settings, output):
    """Syllables written `letters:seconds:semitones>semitones…`; a plain number is a pause."""
    samples = []
    for word in text.split():
        if ":" in word:
            letters, seconds, contour = word.split(":")
            syllable = sing(syllable_blocks(letters, float(seconds), [float(s) for s in contour.split(">")]), settings)
            peak = max(map(abs, syllable))
            samples += (sample / peak / 2 for sample in syllable)
        else:
            samples += [0] * int(float(word) * RATE)
    output.write_bytes(array("f", samples).tobytes())


def mix_layers(recipe, scratch):
    """Every layer is brought to the same peak first, so that its gain says how it stands to the others."""
    renderers = {"synth": render_synth, "notes": render_notes, "call": render_call}
    headroom, mixed = 0.1, array("f")
    for start, gain_db, kind, text in recipe.layers:
        renderers[kind](text, recipe.settings, scratch)
        layer = array("f", scratch.read_bytes())
        peak = max(map(abs, layer), default=0)
        if peak < 1e-5:
            raise ValueError(f"the layer '{kind} {text}' is silent")
        gain, offset = headroom * 10 ** (float(gain_db) / 20) / peak, int(float(start) * RATE)
        mixed.extend([0] * (offset + len(layer) - len(mixed)))
        for at, sample in enumerate(layer, offset):
            mixed[at] += sample * gain
    return mixed


def convert_recipe(recipe, output):
    with tempfile.TemporaryDirectory() as scratch:
        layer, dry, wet = (Path(scratch) / name for name in ("layer", "dry", "wet"))
        try:
            dry.write_bytes(mix_layers(recipe, layer).tobytes())
            effects = ["pad", 0, 1.5, "highpass", 35, *recipe.settings["then"].split()]
            cut_silence = ["norm", -3, "reverse", "silence", 1, "1s", "-48d", "fade", 0.01, "reverse"]
            sox(*MONO, dry, *MONO, wet, *effects, *cut_silence)
            level = float(recipe.settings["level"])
            shortfall = encode([*MONO, wet], level - loudest_moment([*MONO, wet], scratch), output)
            if shortfall > LEVEL_SHORTFALL_DB:
                raise ValueError(f"would clip at level {level:g}; it reaches {level - shortfall:.0f} at most")
        except (ValueError, KeyError) as error:
            raise ValueError(f"{recipe.place}: {error}") from None
