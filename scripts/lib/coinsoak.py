"""The coin soak of scripts/soak: duels between driven games through a faulty link, then every account checked."""

import json
import os
import random
import signal
import sqlite3
import subprocess
import sys
import threading
import time

from faultylink import FaultyLink
from soak import EXIT_QUESTION, Game, Hang, Server

START, FEE = 100_000, 1_000  # each account's coins as the duels begin, so that none runs out; the first theme's stake
PAIRS = 4  # duels played side by side, each pair of games advanced in turn
DUEL_LIMIT = 300  # seconds of game time for one duel, from home back to home
GAME_CONFIG = {"server": {"requestTimeout": 6}}  # so that a stalled request costs seconds, not minutes
LINK_LOST = "The connection to the match was lost."
SCENARIOS = {"play": 40, "leaveEarly": 15, "leaveLate": 10, "kill": 15, "stall": 15, "bothLeave": 5}


class Player:
    """One driven game on a data folder of its own, which outlives a kill: the game signs in again with it."""

    def __init__(self, build, folder, url, seed, tally):
        self.build, self.folder, self.url, self.seed, self.tally = build, folder, url, seed, tally
        os.makedirs(folder, exist_ok=True)
        self.life, self.seen, self.game, self.id = 0, {}, None, None
        self.launch()

    def launch(self):
        self.life += 1
        self.game = Game(self.build, self.folder, self.url, self.seed * 1000 + self.life, f"{self.folder}/game.log",
                         GAME_CONFIG, verbose=True)  # every life's requests, to follow a coin that went astray
        self.mark(f"life {self.life}")

    def mark(self, event):
        """A line in the game's log, among its own, that says what the soak did."""
        with open(f"{self.folder}/game.log", "a") as log:
            print(f"--- {time.time():.3f} {event}", file=log)
        self.deadUntil = None

    def ask(self, request):
        reply = self.game.ask(request)
        if "faults" in reply:
            note(self.tally, "fault", f"{self.folder}: {reply['faults']}")
        return reply

    def look(self):
        self.seen = self.ask({"do": "look"})
        self.id = self.seen.get("playerId") or self.id
        return self.seen

    def tap(self, control):
        return self.ask({"do": "tap", "on": control})

    def controls(self):
        return self.seen.get("controls", [])

    def isHome(self):
        return self.seen.get("screen") == "home" and not self.seen.get("overlays") and "home.oneOnOne" in self.controls()


def note(tally, kind, detail):
    with tally["lock"]:
        tally["findings"].append((kind, str(detail)[:600]))
    print(f"{kind}: {str(detail)[:600]}", file=sys.stderr, flush=True)


class Duel:
    """Two players from home to the table and back, with one scenario of trouble drawn at random."""

    def __init__(self, players, server, link, rng, tally):
        self.players, self.server, self.link, self.random, self.tally = players, server, link, rng, tally
        self.scenario = rng.choices(list(SCENARIOS), weights=list(SCENARIOS.values()))[0]
        self.actor = rng.choice(players)
        self.leaveAfter = rng.uniform(0, 1.5) if self.scenario == "leaveEarly" else rng.uniform(3, 20)
        self.eventAt = rng.uniform(0, 30)
        self.cutAt = rng.uniform(0, 30) if rng.random() < 0.15 else None
        self.phase = {id(p): "home" for p in players}
        self.tableAt, self.homeSince = {}, {}
        self.quitters = set()  # who left the table before a result
        self.placed = set()

    def leaves(self, player):
        return self.scenario == "bothLeave" or (self.scenario in ("leaveEarly", "leaveLate") and player is self.actor)

    def play(self):
        with self.tally["lock"]:
            self.tally["scenarios"][self.scenario] = self.tally["scenarios"].get(self.scenario, 0) + 1
        for player in self.players:
            player.mark(f"duel: {self.scenario}{' (acting)' if player is self.actor else ''}")
        now = 0.0
        while now < DUEL_LIMIT:
            self.events(now)
            for player in self.players:
                if player.deadUntil is None:
                    player.ask({"do": "run", "seconds": 0.1})
            now += 0.1
            if round(now * 10) % 5:
                continue
            for player in self.players:
                if player.deadUntil is None:
                    player.look()
                    self.react(player, now)
            if all(self.phase[id(p)] == "done" for p in self.players):
                self.countBothQuit()
                return True
        note(self.tally, "stuck", f"{self.scenario}: " + " | ".join(json.dumps(
            {k: p.seen.get(k) for k in ("scene", "screen", "overlays", "texts", "controls")}) for p in self.players))
        for player in self.players:  # a new start, so that the next duel begins at home
            player.game.kill()
            player.launch()
        return False

    def countBothQuit(self):
        """Both left a match under way, or lost the link to it (as when the server stalls), so nobody reports it:
        each loses the stake by its roads."""
        if len(self.quitters) < 2:
            return
        with self.tally["lock"]:
            for player in self.players:
                self.tally["bothQuit"][player.id] = self.tally["bothQuit"].get(player.id, 0) + 1

    def events(self, now):
        if self.cutAt is not None and now >= self.cutAt:
            self.cutAt = None
            self.link.cutOne()
            for player in self.players:
                player.mark("a link cut")
        if self.scenario == "kill" and now >= self.eventAt:
            self.eventAt = float("inf")
            self.actor.mark("killed")
            self.actor.game.kill()
            self.actor.deadUntil = now + self.random.uniform(0, 5)
            self.phase[id(self.actor)] = "killed"
            with self.tally["lock"]:
                self.tally["faults"]["killed game"] = self.tally["faults"].get("killed game", 0) + 1
        for player in self.players:
            if player.deadUntil is not None and now >= player.deadUntil:
                player.launch()
        if self.scenario == "stall" and now >= self.eventAt:
            self.eventAt = float("inf")
            stall = self.random.uniform(2, 15)
            for player in self.players:
                player.mark(f"the server stalls for {stall:.1f} s")
            self.server.stall(stall)

    def react(self, player, now):
        key, texts, controls = id(player), player.seen.get("texts", []), player.controls()
        phase = self.phase[key]
        if EXIT_QUESTION in texts and "dialog.cancel" in controls:
            return player.tap("dialog.cancel")
        if "dialog.ok" in controls:
            if player.seen.get("scene") == "table" and LINK_LOST in texts and self.placed:
                self.quitters.add(key)  # as good as leaving a match under way (a shot was taken): the link is the match
            return player.tap("dialog.ok")  # a question we asked, or a notice: the way on
        if "ad.close" in controls:
            return player.tap("ad.close")
        if player.seen.get("scene") == "table":
            return self.atTable(player, now)
        if "result.home" in controls:
            return player.tap("result.home")
        if player.isHome():
            self.homeSince.setdefault(key, now)
            if phase == "home":
                self.phase[key] = "choosing"
                return player.tap("home.oneOnOne")
            # Back from the table, or from a search that ended without one.
            if phase in ("table", "killed") or now - self.homeSince[key] > 5:
                self.phase[key] = "done"
            return None
        self.homeSince.pop(key, None)
        if "themes.play" in controls and phase == "choosing":
            self.phase[key] = "searching"
            return player.tap("themes.play")

    def atTable(self, player, now):
        key, controls, seen = id(player), player.controls(), player.seen
        if self.phase[key] != "killed":
            self.phase[key] = "table"
        self.tableAt.setdefault(key, now)
        if "result.home" in controls:
            return player.tap("result.home")
        if seen.get("winner", -1) >= 0:
            return None
        if self.leaves(player) and now - self.tableAt[key] >= self.leaveAfter and "hud.leave" in controls:
            self.quitters.add(key)
            player.mark("leaves the table")
            return player.tap("hud.leave")
        if not seen.get("canShoot"):
            return None
        if key not in self.placed:
            self.placed.add(key)
            for other in self.players:  # a placement is not sent: each table takes it for itself
                if other.deadUntil is None and other.seen.get("scene") == "table":
                    other.ask({"do": "place", "balls": {"0": [-1.1, 0.4], "8": [-1.3, 0.6]}})
            return player.ask({"do": "shoot", "yaw": -45, "power": 0.3})
        return player.ask({"do": "assist"})


class StallingServer(Server):
    """A server that can be stopped with SIGSTOP for a while, one stall at a time."""

    def __init__(self, build, folder, log, tally):
        super().__init__(build, folder, log)
        self.tally, self.stalling = tally, threading.Lock()

    def stall(self, seconds):
        if not self.stalling.acquire(blocking=False):
            return
        self.process.send_signal(signal.SIGSTOP)
        with self.tally["lock"]:
            self.tally["faults"]["server stall"] = self.tally["faults"].get("server stall", 0) + 1
        timer = threading.Timer(seconds, self.resume)
        timer.daemon = True
        timer.start()

    def resume(self):
        self.process.send_signal(signal.SIGCONT)
        self.stalling.release()


def settleAtHome(player, limit=90):
    """Lets the game find its way home and then hear the server; gives False when it does not get there."""
    for _ in range(int(limit / 0.5)):
        player.look()
        controls = player.controls()
        if EXIT_QUESTION in player.seen.get("texts", []):
            player.tap("dialog.cancel")
        elif "dialog.ok" in controls:
            player.tap("dialog.ok")
        elif "result.home" in controls:
            player.tap("result.home")
        elif player.seen.get("scene") == "table" and "hud.leave" in controls:
            player.tap("hud.leave")
        elif player.isHome():
            player.ask({"do": "run", "seconds": 5})  # the session check and any report still on its way
            player.look()
            return player.isHome()
        player.ask({"do": "run", "seconds": 0.5})
    return False


def runPair(pair, server, link, seed, tally):
    rng = random.Random(seed)
    while True:
        with tally["lock"]:
            if tally["started"] >= tally["wanted"] or tally["stop"].is_set():
                return
            tally["started"] += 1
        try:
            finished = Duel(pair, server, link, rng, tally).play()
            with tally["lock"]:
                tally["duels"] += 1
                tally["stuck"] += not finished
        except Exception as failure:  # a game that hangs, dies or says nonsense is noted and started again
            note(tally, "game", f"{type(failure).__name__}: {failure}")
            for player in pair:
                if player.game.process.poll() is not None or isinstance(failure, Hang):
                    player.game.kill()
                    report = player.game.sanitizerReport()
                    if report:
                        note(tally, "sanitizer", report)
                    player.launch()


def accountsOnTheServer(database, ids):
    """Per account: coins, coins held for open seats, games played and won."""
    connection = sqlite3.connect(f"file:{database}?mode=ro", uri=True)
    found = {}
    for account in ids:
        row = connection.execute("SELECT currentGold, gamesPlayed, gamesWon FROM users WHERE id = ?",
                                 (account,)).fetchone()
        held = connection.execute("SELECT coalesce(sum(paid), 0) FROM matchSeats WHERE player = ?",
                                  (account,)).fetchone()[0]
        found[account] = (row[0], held, row[1], row[2]) if row else None
    connection.close()
    return found


def coins(build, keep, seed, duels):
    """DUELS duels (200) between pairs of driven games through a faulty link, with stalls and kills at random; then
    every account's coins against its own roads, and each device's against the server's."""
    tally = {"lock": threading.Lock(), "wanted": int(duels or 200), "started": 0, "duels": 0, "stuck": 0,
             "faults": {}, "scenarios": {}, "findings": [], "bothQuit": {}, "stop": threading.Event()}
    for name in (signal.SIGINT, signal.SIGTERM):
        signal.signal(name, lambda *_: tally["stop"].set())
    server = StallingServer(build, keep, f"{keep}/server.log", tally)
    link = FaultyLink(server.port, seed, tally)
    pairs = [[Player(build, f"{keep}/pair{index}-{name}", link.url, seed * 10 + 2 * index + side, tally)
              for side, name in enumerate(("ann", "ben"))] for index in range(PAIRS)]
    for player in (p for pair in pairs for p in pair):
        settleAtHome(player)
        subprocess.run([f"{build}/korvi-server", "--data", f"{keep}/server", "--", "coins", player.id, str(START)],
                       check=True, stdout=subprocess.DEVNULL)
    started = time.monotonic()
    threads = [threading.Thread(target=runPair, args=(pair, server, link, seed + index, tally), daemon=True)
               for index, pair in enumerate(pairs)]
    for thread in threads:
        thread.start()
    while any(thread.is_alive() for thread in threads):
        time.sleep(30)
        with tally["lock"]:
            print(f"{(time.monotonic() - started) / 60:.1f} min: {tally['duels']} duels, faults {tally['faults']}",
                  file=sys.stderr, flush=True)
    with server.stalling:  # no stall is left running
        pass
    shown = {}
    for player in (p for pair in pairs for p in pair):
        try:
            if settleAtHome(player):
                shown[player.id] = player.seen.get("coins")
            else:
                note(tally, "not home", f"{player.folder}: {player.seen.get('texts')}")
        except Exception as failure:
            note(tally, "game", f"{player.folder} at the end: {failure}")
    codes = []
    for player in (p for pair in pairs for p in pair):
        try:
            codes.append(player.game.quit())
        except Hang:
            codes.append("hang")
    server.stop()
    return summary(tally, accountsOnTheServer(f"{keep}/server/korvi.sqlite", [p.id for pair in pairs for p in pair]),
                   shown, codes, time.monotonic() - started)


def summary(tally, accounts, shown, codes, elapsed):
    print(f"{tally['duels']} duels in {elapsed / 60:.1f} minutes ({tally['stuck']} stuck), scenarios "
          f"{tally['scenarios']}")
    print(f"Faults injected: {tally['faults']}")
    print("account                   coins   held  played  won  both quit  roads say  off   device")
    off = 0
    for account, record in accounts.items():
        if not record:
            print(f"{account}  no record")
            off += 1
            continue
        coins, held, played, won = record
        # A match that both quit costs each its stake, unless the server found that it had not begun.
        quits = tally["bothQuit"].get(account, 0)
        expected = START + FEE * (2 * won - played) - held
        device = shown.get(account)
        wrong = not expected - FEE * quits <= coins <= expected or device != coins
        off += wrong
        print(f"{account}  {coins:6}  {held:5}  {played:6}  {won:3}  {quits:9}  {expected:9}  {coins - expected:+5}  "
              f"{device}{'  <-' if wrong else ''}")
    print(f"{off} of {len(accounts)} accounts off; game exits {codes}")
    for kind, detail in tally["findings"]:
        print(f"  {kind}: {detail}")
    return 1 if off or tally["findings"] or any(codes) else 0
