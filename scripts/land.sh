#!/usr/bin/env bash
# Lands a finished branch on main (fast-forward only), one at a time.
# Run from the branch's own worktree after `git merge main` and a green test run.
set -euo pipefail
branch=$(git rev-parse --abbrev-ref HEAD)
main_tree=$(git worktree list --porcelain | awk '/^worktree /{w=$2} /^branch refs\/heads\/main$/{print w}')
exec 9>/tmp/kvistborg-land.lock
flock 9
git -C "$main_tree" merge --ff-only "$branch"
git -C "$main_tree" log --oneline -1
