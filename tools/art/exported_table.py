"""Reading a table the build exports as JSON (the enemy kinds, the weapons, the languages): one
place that finds the file and says which build target writes it when it is missing.
"""

import json
import os


def load(path, environment, what, flag, target, key):
    """The rows under key of the exported table at path, else at $environment."""
    path = path or os.environ.get(environment)
    if not path or not os.path.exists(path):
        raise SystemExit("%s %s is missing: the build writes it (target %s)"
                         % (what, path or "(no %s given)" % flag, target))
    with open(path) as text:
        return json.load(text)[key]
