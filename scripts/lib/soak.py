"""The long runs of scripts/soak: a monkey at the sanitised game, and a run of matches that watches for growth."""

import json
import os
import random
import re
import select
import signal
import subprocess
import sys
import threading
import time

REPLY_LIMIT = 180  # real seconds for one reply; longer is a hang
WIDTH, HEIGHT = 1280, 720  # the driver's window
SANITIZER = re.compile(rb"ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: UndefinedBehaviorSanitizer")


EXIT_QUESTION = "Do you want to exit the game?"


class Hang(Exception):
    pass


class Server:
    """A korvi-server of our own, stopped and started again on the same port and data."""

    def __init__(self, build, folder, log):
        self.build, self.folder, self.log = build, folder, log
        self.process, self.port, self.exits = None, 0, []
        self.start()

    def start(self):
        self.process = subprocess.Popen(
            [f"{self.build}/korvi-server", "--data", f"{self.folder}/server", "--listen", f"127.0.0.1:{self.port}"],
            stdout=subprocess.PIPE, stderr=open(self.log, "ab"))
        line = self.process.stdout.readline().decode()
        if not line.startswith("listening on "):
            raise RuntimeError(f"the server did not start: {line!r}")
        self.url = line.split()[-1]
        self.port = int(self.url.rsplit(":", 1)[1].rstrip("/"))

    def stop(self):
        if not self.process:
            return
        self.process.send_signal(signal.SIGTERM)
        code = self.process.wait()
        self.process = None
        if code != 0:
            self.exits.append(code)

    @property
    def running(self):
        return self.process is not None


class Game:
    """One korvi-driver, asked one line at a time."""

    def __init__(self, build, folder, url, seed, log, settings=None, verbose=False):
        config = f"{folder}/config.json"
        with open(config, "w") as out:
            json.dump({"account": {"useKeychain": False}, **(settings or {})}, out)
        self.log = log
        self.logStart = os.path.getsize(log) if os.path.exists(log) else 0
        self.process = subprocess.Popen(
            [f"{build}/korvi-driver", "--server", url, "--data", f"{folder}/data", "--config", config,
             "--seed", str(seed)] + (["--verbose"] if verbose else []),
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=open(log, "ab"))
        self.sent = []

    def ask(self, request):
        self.sent.append(request)
        self.process.stdin.write((json.dumps(request) + "\n").encode())
        self.process.stdin.flush()
        waiting = select.poll()  # unlike select(), not limited to the first 1024 descriptors
        waiting.register(self.process.stdout, select.POLLIN)
        if not waiting.poll(REPLY_LIMIT * 1000):
            raise Hang(f"no reply within {REPLY_LIMIT} s")
        line = self.process.stdout.readline()
        if not line:
            raise EOFError("the game ended")
        return json.loads(line)

    def quit(self):
        try:
            self.process.stdin.close()
        except BrokenPipeError:
            pass
        try:
            return self.process.wait(timeout=REPLY_LIMIT)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            raise Hang("did not quit at the end of input")

    def kill(self):
        self.process.kill()
        self.process.wait()

    def sanitizerReport(self):
        with open(self.log, "rb") as log:
            log.seek(self.logStart)
            text = log.read()
        found = SANITIZER.search(text)
        return text[max(0, found.start() - 200):found.start() + 6000].decode(errors="replace") if found else None


def available():
    with open("/proc/meminfo") as meminfo:
        return next(int(line.split()[1]) for line in meminfo if line.startswith("MemAvailable"))  # KiB


def resident(pid):
    with open(f"/proc/{pid}/status") as status:
        return next(int(line.split()[1]) for line in status if line.startswith("VmRSS"))  # KiB


def sockets(pid):
    count = 0
    for fd in os.listdir(f"/proc/{pid}/fd"):
        try:
            count += os.readlink(f"/proc/{pid}/fd/{fd}").startswith("socket:")
        except OSError:
            pass
    return count


class Monkey:
    """One game and its server, played at random with a seed of its own."""

    def __init__(self, build, keep, index, seed, actions, tally):
        self.build, self.keep, self.index, self.seed, self.actions = build, keep, index, seed, actions
        self.folder = f"{keep}/monkey-{index}"
        os.makedirs(self.folder, exist_ok=True)
        self.random = random.Random(seed)
        self.tally = tally
        self.findings = 0
        self.server = Server(build, self.folder, f"{self.folder}/server.log")
        self.controls = []
        self.life = 0

    def note(self, kind, detail, game):
        self.findings += 1
        path = f"{self.folder}/finding-{self.findings}.json"
        with open(path, "w") as out:
            json.dump({"kind": kind, "detail": detail, "seed": self.seed, "life": self.life,
                       "requests": game.sent if game else []}, out, indent=0)
        with self.tally["lock"]:
            self.tally["findings"].append((kind, path, str(detail)[:300]))
        print(f"monkey {self.index}: {kind}: {str(detail)[:300]} ({path})", file=sys.stderr, flush=True)

    def launch(self):
        self.life += 1
        seed = self.seed * 1000 + self.life
        return Game(self.build, self.folder, self.server.url, seed, f"{self.folder}/game.log")

    def act(self, game):
        """One tap, drag or back key, with the looks and the time around it. Gives the replies."""
        choice = self.random.random()
        replies = []
        if choice < 0.55 and self.controls:
            replies.append(game.ask({"do": "tap", "on": self.random.choice(self.controls)}))
        elif choice < 0.85:
            x, y = self.random.uniform(0, WIDTH), self.random.uniform(0, HEIGHT)
            replies.append(game.ask({"do": "pointer", "x": round(x, 1), "y": round(y, 1), "down": True}))
            for _ in range(self.random.randint(1, 4)):
                x = min(WIDTH, max(0, x + self.random.uniform(-200, 200)))
                y = min(HEIGHT, max(0, y + self.random.uniform(-200, 200)))
                replies.append(game.ask({"do": "run", "seconds": round(self.random.choice([1, 2, 6]) / 60, 4)}))
                replies.append(game.ask({"do": "pointer", "x": round(x, 1), "y": round(y, 1), "down": True}))
            replies.append(game.ask({"do": "pointer", "x": round(x, 1), "y": round(y, 1), "down": False}))
        else:
            replies.append(game.ask({"do": "back"}))
        replies.append(game.ask({"do": "run", "seconds": self.random.choice([1 / 60, 0.1, 0.25, 0.5, 1])}))
        look = game.ask({"do": "look"})
        replies.append(look)
        self.controls = look.get("controls", [])
        if EXIT_QUESTION in look.get("texts", []) and self.random.random() < 0.95:
            self.controls = [name for name in self.controls if name != "dialog.ok"]  # a new start costs seconds
        with self.tally["lock"]:
            scene = f"{look.get('scene')}/{look.get('screen')}"
            self.tally["scenes"][scene] = self.tally["scenes"].get(scene, 0) + 1
        return replies

    def serverChance(self):
        """Now and then the server stops, and starts again some actions later."""
        if self.server.running and self.random.random() < 1 / 400:
            self.server.stop()
            self.downFor = self.random.randint(0, 60)
            with self.tally["lock"]:
                self.tally["restarts"] += 1
        elif not self.server.running:
            self.downFor -= 1
            if self.downFor <= 0:
                self.server.start()

    def run(self):
        game = self.launch()
        done = 0
        while done < self.actions and not self.tally["stop"].is_set():
            try:
                self.serverChance()
                replies = self.act(game)
                done += 1
                with self.tally["lock"]:
                    self.tally["actions"] += 1
                for reply in replies:
                    if "faults" in reply:
                        self.note("fault", reply["faults"], game)
                if game.process.poll() is not None:
                    raise EOFError("the game ended")
            except (Hang, EOFError, BrokenPipeError, json.JSONDecodeError) as failure:
                code = game.process.poll()
                if isinstance(failure, Hang):
                    game.kill()
                report = game.sanitizerReport()
                if report:
                    self.note("sanitizer", report, game)
                elif isinstance(failure, Hang) or code not in (0, None):
                    self.note("crash" if not isinstance(failure, Hang) else "hang", f"{failure}, exit {code}", game)
                game = self.launch()
                self.controls = []
        try:
            code = game.quit()
            if code != 0:
                self.note("exit", f"exit {code}", game)
        except Hang as failure:
            self.note("hang", str(failure), game)
        report = game.sanitizerReport()
        if report:
            self.note("sanitizer", report, game)
        if not self.server.running:
            self.server.start()
        self.server.stop()
        for code in self.server.exits:
            self.note("server", f"the server exited with {code}", None)
        with open(f"{self.folder}/server.log", "rb") as log:
            found = SANITIZER.search(log.read())
            if found:
                self.note("server sanitizer", "see server.log", None)


def monkey(build, keep, seed, actions, drivers):
    actions = int(actions or 100_000)
    # A sanitised game holds some 800 MiB; leave room for the rest of the machine.
    drivers = int(drivers or max(1, min(12, available() // (1024 * 1024) - 2)))
    tally = {"lock": threading.Lock(), "actions": 0, "restarts": 0, "findings": [], "scenes": {},
             "stop": threading.Event()}
    # An interrupted run winds down after the actions under way, and reports what it found.
    for name in (signal.SIGINT, signal.SIGTERM):
        signal.signal(name, lambda *_: tally["stop"].set())
    share = [actions // drivers + (index < actions % drivers) for index in range(drivers)]
    monkeys = [Monkey(build, keep, index, seed + index, share[index], tally) for index in range(drivers)]
    threads = [threading.Thread(target=m.run, daemon=True) for m in monkeys]
    started = time.monotonic()
    for thread in threads:
        thread.start()
    while any(thread.is_alive() for thread in threads):
        for _ in range(30):
            if any(thread.is_alive() for thread in threads):
                time.sleep(1)
        elapsed = time.monotonic() - started
        with tally["lock"]:
            print(f"{elapsed / 60:.1f} min: {tally['actions']} actions ({tally['actions'] / elapsed:.1f} a second), "
                  f"{tally['restarts']} server stops, {len(tally['findings'])} findings", file=sys.stderr, flush=True)
    elapsed = time.monotonic() - started
    print(f"{tally['actions']} actions in {elapsed / 60:.1f} minutes over {drivers} games, "
          f"{tally['restarts']} server stops, {len(tally['findings'])} findings")
    print("Looks by scene and screen: " + ", ".join(f"{k} {v}" for k, v in sorted(tally["scenes"].items())))
    for kind, path, detail in tally["findings"]:
        print(f"  {kind}: {detail} ({path})")
    return 1 if tally["findings"] else 0


def waitUntil(game, condition, limit):
    """Lets game time pass until a look satisfies the condition; gives that look."""
    for _ in range(int(limit / 0.25)):
        look = game.ask({"do": "look"})
        if "faults" in look:
            raise RuntimeError(f"faults: {look['faults']}")
        if condition(look):
            return look
        game.ask({"do": "run", "seconds": 0.25})
    raise RuntimeError(f"waited in vain: {look}")


def tap(game, control):
    waitUntil(game, lambda look: control in look.get("controls", []), 60)
    reply = game.ask({"do": "tap", "on": control})
    if not reply.get("ok") or "faults" in reply:
        raise RuntimeError(f"tap {control}: {reply}")


def alongside(games, seconds):
    """Advances the games in turn, a tenth of a second at a time, as two phones play each other."""
    for _ in range(round(seconds / 0.1)):
        for game in games:
            game.ask({"do": "run", "seconds": 0.1})
    return [game.ask({"do": "look"}) for game in games]


def tapAlongside(games, game, control):
    for _ in range(600):
        if control in game.ask({"do": "look"}).get("controls", []):
            return tap(game, control)
        alongside(games, 0.1)
    raise RuntimeError(f"waited in vain for {control}")


def onlineMatch(ann, ben):
    """One match of the two players against each other, each shot laid out by the computer. Gives the shots."""
    games = [ann, ben]
    for game in games:
        tapAlongside(games, game, "home.oneOnOne")
        tapAlongside(games, game, "themes.play")
    shots = 0
    for _ in range(20000):
        looks = alongside(games, 0.1)
        if all(look.get("winner", -1) >= 0 for look in looks):
            break
        for game, look in zip(games, looks):
            if look.get("canShoot"):
                reply = game.ask({"do": "assist"})
                shots += reply.get("ok", False)
        if any("faults" in look for look in looks):
            raise RuntimeError(f"faults: {[look.get('faults') for look in looks]}")
    else:
        raise RuntimeError("the online match does not end")
    for game in games:
        tapAlongside(games, game, "result.home")
    for _ in range(600):
        if all(look.get("screen") == "home" and not look.get("overlays") for look in alongside(games, 0.1)):
            return shots
    raise RuntimeError("not back home")


def matches(build, keep, seed, count, online):
    """COUNT matches against the computer, then ONLINE against a second game, with the first game's figures."""
    count, online = int(count or 30), int(online or 5)
    server = Server(build, keep, f"{keep}/server.log")
    game = Game(build, keep, server.url, seed, f"{keep}/game.log")
    home = lambda look: look.get("screen") == "home" and not look.get("overlays")
    waitUntil(game, home, 60)
    opponent = None
    print("match  kind      shots  VmRSS/MiB  heap/MiB  sockets  routines")
    for match in range(1, count + online + 1):
        if match <= count:
            kind = "computer"
            tap(game, "home.computer")
            waitUntil(game, lambda look: look.get("scene") == "table", 60)
            shots = 0
            while True:
                look = waitUntil(game, lambda l: l.get("canShoot") or l.get("winner", -1) >= 0, 600)
                if look.get("winner", -1) >= 0:
                    break
                reply = game.ask({"do": "assist"})
                if "faults" in reply:
                    raise RuntimeError(f"faults: {reply['faults']}")
                shots += reply.get("ok", False)
            tap(game, "result.home")
            waitUntil(game, home, 60)
        else:
            kind = "online"
            if not opponent:
                os.makedirs(f"{keep}/opponent", exist_ok=True)
                opponent = Game(build, f"{keep}/opponent", server.url, seed + 1, f"{keep}/opponent/game.log")
                waitUntil(opponent, home, 60)
            shots = onlineMatch(game, opponent)
        game.ask({"do": "run", "seconds": 1})
        look = game.ask({"do": "look"})
        heap = game.ask({"do": "memory"}).get("heapInUseMiB", 0)
        print(f"{match:5}  {kind:8}  {shots:5}  {resident(game.process.pid) / 1024:9.1f}  {heap:8.1f}  "
              f"{sockets(game.process.pid):7}  {look['routines']:8}", flush=True)
    codes = [game.quit()] + ([opponent.quit()] if opponent else [])
    server.stop()
    reports = [report for report in (game.sanitizerReport(), opponent and opponent.sanitizerReport()) if report]
    for report in reports:
        print(report)
    return 1 if any(codes) or reports or server.exits else 0


if __name__ == "__main__":
    mode, build, keep, seed, first, second = sys.argv[1:7]
    if mode == "coins":
        from coinsoak import coins
        sys.exit(coins(build, keep, int(seed), first))
    sys.exit((monkey if mode == "monkey" else matches)(build, keep, int(seed), first, second))
